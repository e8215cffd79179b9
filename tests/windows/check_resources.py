#!/usr/bin/python3
"""Reads the resources of the built QuorbixTest.exe back with pefile and
checks them field by field: the two dialog templates, the About item's
string, the icon group and its nine images, the manifest, the version block,
all in language 1033; and that the program needs no DLL beyond Windows' own.
Usage: check_resources.py QuorbixTest.exe app/res
"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

from pe_resources import resources

RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 5, 6, 14, 16, 24
ENGLISH_US = 1033

# Windows' own DLLs that the program may import from.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "msvcrt.dll", "advapi32.dll"}

# Dialog templates: (style, extended style, x, y, cx, cy, caption).
DIALOGS = {
    100: (0x80C800C8, 0x00000000, 0, 0, 244, 55, "About Quorbix Test"),
    102: (0x90C800C8, 0x00040000, 0, 0, 320, 200, "Quorbix Test"),
}
# Their controls, in template order: class ordinal, id, title (text, or a
# resource number), style, x, y, cx, cy. None: any text of the maker's wording.
CONTROLS = {
    100: [
        (0x82, -1, 128, 0x50000003, 11, 17, 21, 20),
        (0x82, -1, "Quorbix Test Version 1.0", 0x50020080, 40, 10, 129, 8),
        (0x82, -1, None, 0x50020000, 40, 25, 119, 8),
        (0x80, 1, "OK", 0x50030001, 187, 7, 50, 16),
    ],
    102: [
        (0x80, 1, "OK", 0x50010001, 263, 7, 50, 16),
        (0x80, 2, "Cancel", 0x50010000, 263, 25, 50, 16),
        (0x81, 1000, "", 0x50A100C4, 7, 7, 252, 186),
    ],
}
# The icon group: (width and height, bits per pixel, bytes), as icons 1 to 9.
ICONS = [(48, 4, 1640), (32, 4, 744), (16, 4, 296),
         (48, 8, 3752), (32, 8, 2216), (16, 8, 1384),
         (48, 24, 7336), (32, 24, 3240), (16, 24, 872)]
VERSION_STRINGS = {"FileVersion": "1.0.0.1", "InternalName": "QuorbixTest.exe",
                   "OriginalFilename": "QuorbixTest.exe", "ProductVersion": "1.0.0.1"}
VERSION_PLACEHOLDERS = {"CompanyName", "FileDescription", "LegalCopyright", "ProductName"}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, form):
        values = struct.unpack_from("<" + form, self.data, self.at)
        self.at += struct.calcsize("<" + form)
        return values if len(values) > 1 else values[0]

    def text(self):
        end = self.at
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.at:end].decode("utf-16-le")
        self.at = end + 2
        return value

    def text_or_ordinal(self):
        if struct.unpack_from("<H", self.data, self.at)[0] == 0xFFFF:
            return self.take("HH")[1]
        return self.text()

    def align(self):
        self.at += -self.at % 4


def check_dialog(number, data):
    name = f"dialog {number}"
    reader = Reader(data)
    version, signature, help_id, ex_style, style, count, x, y, cx, cy = reader.take("HHIIIHhhhh")
    menu, window_class, caption = reader.text_or_ordinal(), reader.text_or_ordinal(), reader.text()
    point_size, weight, italic, charset = reader.take("HHBB")
    face = reader.text()
    check((version, signature, help_id) == (1, 0xFFFF, 0), f"{name}: not an extended template with help id 0")
    check((style, ex_style, x, y, cx, cy, caption) == DIALOGS[number],
          f"{name}: {(hex(style), hex(ex_style), x, y, cx, cy, caption)} instead of {DIALOGS[number]}")
    check(menu == "" and window_class == "", f"{name}: has a menu or a class of its own")
    check((point_size, weight, italic, charset, face) == (8, 0, 0, 1, "MS Shell Dlg"),
          f"{name}: font {(point_size, weight, italic, charset, face)}")
    check(count == len(CONTROLS[number]), f"{name}: {count} controls")
    for index, expected in enumerate(CONTROLS[number][:count]):
        reader.align()
        item_help, item_ex_style, item_style, ix, iy, icx, icy, item_id = reader.take("IIIhhhhi")
        item_class, title = reader.text_or_ordinal(), reader.text_or_ordinal()
        extra = reader.take("H")
        reader.at += extra
        wanted_class, wanted_id, wanted_title, wanted_style, *wanted_rect = expected
        item = f"{name}, control {index + 1}"
        check((item_help, item_ex_style, extra) == (0, 0, 0), f"{item}: help id, extended style or creation data")
        check(item_class == wanted_class, f"{item}: class {item_class!r}")
        check(item_id == wanted_id, f"{item}: id {item_id}")
        check(item_style == wanted_style, f"{item}: style {item_style:#010x} instead of {wanted_style:#010x}")
        check([ix, iy, icx, icy] == wanted_rect, f"{item}: at {[ix, iy, icx, icy]}")
        if wanted_title is None:
            check(isinstance(title, str) and title != "", f"{item}: no text")
        else:
            check(title == wanted_title, f"{item}: title {title!r}")


def check_strings(found):
    blocks = [key for key in found if key[0] == RT_STRING]
    check(blocks == [(RT_STRING, 101 // 16 + 1)], f"string blocks {blocks}")
    reader = Reader(found[(RT_STRING, 101 // 16 + 1)][ENGLISH_US])
    strings = []
    for _ in range(16):
        length = reader.take("H")
        strings.append(reader.data[reader.at:reader.at + 2 * length].decode("utf-16-le"))
        reader.at += 2 * length
    wanted = [""] * 16
    wanted[101 % 16] = "&About QuorbixTest..."
    check(strings == wanted, f"strings {strings}")


def ico_images(path):
    with open(path, "rb") as icon_file:
        data = icon_file.read()
    count = struct.unpack_from("<HHH", data)[2]
    images = []
    for index in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
        images.append(data[offset:offset + size])
    return images


def check_icons(found, ico_path):
    group = Reader(found[(RT_GROUP_ICON, 128)][ENGLISH_US])
    reserved, kind, count = group.take("HHH")
    check((reserved, kind, count) == (0, 1, 9), f"icon group: {(reserved, kind, count)}")
    committed = ico_images(ico_path)
    for index, (size, depth, length) in enumerate(ICONS[:count]):
        width, height, colours, zero, planes, bits, byte_count, icon_id = group.take("BBBBHHIH")
        name = f"icon {index + 1}"
        check((width, height, colours, zero, planes, bits, byte_count, icon_id) ==
              (size, size, 16 if depth == 4 else 0, 0, 1, depth, length, index + 1),
              f"{name} in the group: {(width, height, colours, planes, bits, byte_count, icon_id)}")
        image = found.get((RT_ICON, index + 1), {}).get(ENGLISH_US, b"")
        check(len(image) == length, f"{name}: {len(image)} bytes instead of {length}")
        if len(image) >= 40:
            header = struct.unpack_from("<IiiHHI", image)
            check(header == (40, size, 2 * size, 1, depth, 0), f"{name}: bitmap header {header}")
        check(index < len(committed) and image == committed[index], f"{name}: not the image of {ico_path}")


def check_manifest(found, manifest_path):
    data = found[(RT_MANIFEST, 1)][ENGLISH_US]
    with open(manifest_path, "rb") as manifest_file:
        check(data == manifest_file.read(), "manifest: not the bytes of " + manifest_path)
    check(data.startswith(b"\xef\xbb\xbf"), "manifest: no byte-order mark")
    check(data.count(b"\n") == data.count(b"\r\n") and data.count(b"\r") == data.count(b"\r\n"),
          "manifest: line ends other than CR LF")
    text = data[3:].decode("utf-8")
    check(text.startswith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'), "manifest: declaration")
    namespace = "{urn:schemas-microsoft-com:asm.v1}"
    root = ElementTree.fromstring(text.encode("utf-8"))
    check(root.tag == namespace + "assembly" and root.attrib == {"manifestVersion": "1.0"}, "manifest: assembly")
    check([child.tag for child in root] == [namespace + "dependency"], "manifest: assembly holds more than one dependency")
    dependent = list(root.iter(namespace + "dependentAssembly"))
    identities = list(root.iter(namespace + "assemblyIdentity"))
    check(len(dependent) == 1 and len(identities) == 1 and list(dependent[0]) == identities,
          "manifest: not one dependentAssembly with one assemblyIdentity")
    check(len(list(root.iter())) == 4, "manifest: other elements")
    if identities:
        check(identities[0].attrib == {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "x86", "publicKeyToken": "6595b64144ccf1df", "language": "*"},
            f"manifest: assemblyIdentity {identities[0].attrib}")


def check_version(pe, found):
    check(set(found[(RT_VERSION, 1)]) == {ENGLISH_US}, "version block language")
    fixed = pe.VS_FIXEDFILEINFO[0]
    check((fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS, fixed.ProductVersionLS) ==
          (0x00010000, 0x00000001, 0x00010000, 0x00000001), "version: fixed file or product version")
    check((fixed.FileFlagsMask, fixed.FileFlags, fixed.FileOS, fixed.FileType, fixed.FileSubtype,
           fixed.FileDateMS, fixed.FileDateLS) == (0x3F, 1, 4, 1, 0, 0, 0), "version: flags, OS, type or date")
    tables, translations = [], []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables.extend(info.StringTable)
        elif info.Key == b"VarFileInfo":
            translations.extend(var.entry for var in info.Var)
    check([table.LangID for table in tables] == [b"040904e4"], f"version: string tables {[t.LangID for t in tables]}")
    if tables:
        strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        check(set(strings) == set(VERSION_STRINGS) | VERSION_PLACEHOLDERS, f"version: keys {sorted(strings)}")
        for key, value in VERSION_STRINGS.items():
            check(strings.get(key) == value, f"version: {key} is {strings.get(key)!r}")
        for key in VERSION_PLACEHOLDERS:
            check(strings.get(key, "") != "", f"version: {key} is empty")
    check(translations == [{b"Translation": "0x0409 0x04e4"}], f"version: translations {translations}")


def main():
    program, resource_folder = sys.argv[1], sys.argv[2]
    pe = pefile.PE(program)
    check(pe.FILE_HEADER.Machine == 0x14C and pe.OPTIONAL_HEADER.Magic == 0x10B, "not a 32-bit x86 program")
    check(pe.OPTIONAL_HEADER.Subsystem == 2, "not a GUI program")
    dlls = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
    check(dlls <= SYSTEM_DLLS, f"imports DLLs beyond Windows' own: {sorted(dlls - SYSTEM_DLLS)}")

    found = resources(pe)
    wanted = ({(RT_DIALOG, 100), (RT_DIALOG, 102), (RT_STRING, 7), (RT_GROUP_ICON, 128), (RT_MANIFEST, 1),
               (RT_VERSION, 1)} | {(RT_ICON, number) for number in range(1, 10)})
    check(set(found) == wanted, f"resources {sorted(set(found) ^ wanted, key=str)} are extra or missing")
    for key, languages in found.items():
        check(set(languages) == {ENGLISH_US}, f"resource {key} in languages {sorted(languages)}")
    for number in DIALOGS:
        if check((RT_DIALOG, number) in found, f"dialog {number} missing"):
            check_dialog(number, found[(RT_DIALOG, number)].get(ENGLISH_US, b""))
    if (RT_STRING, 7) in found:
        check_strings(found)
    if (RT_GROUP_ICON, 128) in found:
        check_icons(found, os.path.join(resource_folder, "QuorbixTest.ico"))
    if (RT_MANIFEST, 1) in found:
        check_manifest(found, os.path.join(resource_folder, "QuorbixTest.manifest"))
    if (RT_VERSION, 1) in found:
        check_version(pe, found)

    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"{program}: resources, imports and subsystem as they should be")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
