"""The resources of a Windows program, as the resource tests read them."""


def resources(pe):
    """{(type, name): {language: bytes}} of every resource of the pefile.PE."""
    found = {}
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name_entry in type_entry.directory.entries:
            key = (type_entry.id, name_entry.id if name_entry.id is not None else str(name_entry.name))
            for language_entry in name_entry.directory.entries:
                data = language_entry.data.struct
                found.setdefault(key, {})[language_entry.id] = pe.get_data(data.OffsetToData, data.Size)
    return found
