# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (the
# fuzz build's too): every translation unit is instrumented, GoogleTest's
# included, so that no container or object crosses into code that is not. Any
# finding ends the program with a failure.
if(QUORBIX_SANITIZE OR QUORBIX_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
