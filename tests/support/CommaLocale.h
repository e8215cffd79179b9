// A locale whose decimal point is a comma, for the tests that numbers keep
// their full stop. tests/CMakeLists.txt makes de_DE.UTF-8 for the native
// tests where it can; Windows knows its own names.
#pragma once

#include <gtest/gtest.h>

#include <clocale>

// Sets LC_NUMERIC to a locale with a decimal comma while it lives; Name() is
// null when none is installed.
class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8", "German_Germany.1252"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
                m_name = name;
                return;
            }
        }
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    const char* Name() const { return m_name; }

private:
    const char* m_name = nullptr;
};

// A test that runs under a locale with a decimal comma, skipped where none is
// installed.
class UnderACommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        if (m_locale.Name() == nullptr) {
            GTEST_SKIP() << "no locale with a decimal comma is installed";
        }
    }

    const CommaLocale m_locale;
};
