# The Windows programs carry their whole runtime (-static), so most of their
# size is library code that they never call: optimised builds are made for
# size and the linker drops every section that nothing reaches.
if(WIN32)
    add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-Os;-ffunction-sections;-fdata-sections>")
    add_link_options("$<$<NOT:$<CONFIG:Debug>>:LINKER:--gc-sections>")
endif()
