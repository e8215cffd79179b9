// CString against std::wstring as its model: a sequence of operations on one
// string, the whole text compared after each. Format takes a format from the
// input: "%f" is compared with swprintf in the C locale, any other must be
// refused and change nothing. Input: operation bytes from the end, each
// with the numbers that it reads; texts from the front.
#include "fuzz/FuzzSupport.h"

#include "platform/InvalidArgException.h"
#include "platform/String.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <string>
#include <utility>

namespace {

void CheckFormat(FuzzedDataProvider& input, CString& s, std::wstring& model)
{
    const auto value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const std::wstring format = ConsumeText(input, false);
    if (format != L"%f") {
        try {
            s.Format(format.c_str(), value);
            FuzzFailure("Format(" + Printable(format) + ") was not refused");
        } catch (const CInvalidArgException&) {
        }
        return;
    }
    wchar_t expected[512];
    const int length = std::swprintf(expected, 512, L"%f", value);
    s.Format(L"%f", value);
    model.assign(expected, static_cast<std::size_t>(length));
}

void CheckSame(const CString& s, const std::wstring& model, std::uint8_t operation)
{
    if (s.View() != model || static_cast<std::size_t>(s.GetLength()) != model.size()) {
        FuzzFailure("after operation " + std::to_string(operation) + ": " + Printable(static_cast<const wchar_t*>(s)) +
                    ", expected " + Printable(model));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CString s;
    std::wstring model;
    while (input.remaining_bytes() != 0) {
        const auto operation = input.ConsumeIntegral<std::uint8_t>();
        switch (operation % 8) {
        case 0: {
            const std::wstring text = ConsumeText(input, operation >= 128);
            s += text.c_str();
            model += text;
            break;
        }
        case 1: {
            const std::wstring text = ConsumeText(input, operation >= 128);
            s = text.c_str();
            model = text;
            break;
        }
        case 2:
            if (model.size() < 4096) {
                s += s;
                model += model;
            }
            break;
        case 3: {
            const CString copy(s);
            s = L"";
            s = copy;
            break;
        }
        case 4: {
            CString moved(std::move(s));
            if (!s.IsEmpty()) { // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move): moved from is empty
                FuzzFailure("a moved-from string is not empty");
            }
            s = std::move(moved);
            break;
        }
        case 5: {
            const int start = input.ConsumeIntegralInRange(-2, 253);
            const std::wstring sub = ConsumeText(input, operation >= 128);
            const std::size_t found = start < 0 || static_cast<std::size_t>(start) > model.size()
                                          ? std::wstring::npos
                                          : model.find(sub, static_cast<std::size_t>(start));
            const int expected = found == std::wstring::npos ? -1 : static_cast<int>(found);
            if (s.Find(sub.c_str(), start) != expected) {
                FuzzFailure("Find(" + Printable(sub) + ", " + std::to_string(start) + ") in " + Printable(model));
            }
            break;
        }
        case 6: {
            const auto offset = input.ConsumeIntegral<std::uint8_t>();
            if (offset <= model.size()) {
                // Text from inside itself.
                s = static_cast<const wchar_t*>(s) + offset;
                model = model.substr(offset);
            }
            break;
        }
        default:
            CheckFormat(input, s, model);
            break;
        }
        // CString copies the text that it is given, which cppcheck cannot see.
        // cppcheck-suppress invalidLifetime
        CheckSame(s, model, operation);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}
