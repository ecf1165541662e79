// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the tests of the main window's own commands share: the program started on the
// test prefix without an archiver, its lists and pages found by object name, and the
// files a simulator holds.
#include "DialogSeamFixture.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "forms/AddonList.h"
#include "forms/TwoListPage.h"

#include <QTabWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace apptest {

// A record-layout ".air" file: the title record and a panel record.
inline std::string AirFile(const std::string& title)
{
    auto le32 = [](uint32_t v) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return bytes;
    };
    auto record = [&](uint32_t id, const std::string& data) {
        return le32(id) + le32(static_cast<uint32_t>(data.size())) + data;
    };
    return record(0x0001, title + std::string(1, '\0')) + record(0x1000, std::string("A\0\0\0", 4));
}

// A situation file: four bytes, then the title and its zero.
inline std::string Stn(const std::string& title)
{
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

class MainWindowPages : public testsupport::GuiTest {
protected:
    // Starts on a library that loads but has no "Unlha", so no test depends on the
    // archiver being built.
    MainWindow& Start(const std::string& archiverLibrary = testsupport::NoArchiver)
    {
        WriteSettings();
        return StartProgram(archiverLibrary);
    }

    forms::AddonList& List(const char* name) { return testsupport::Find<forms::AddonList>(Program(), name); }
    forms::TwoListPage& Page(const char* name) { return testsupport::Find<forms::TwoListPage>(Program(), name); }
    void ShowPage(const char* name)
    {
        testsupport::Find<QTabWidget>(Program(), "KestroPageControl")
            .setCurrentWidget(&testsupport::Find<QWidget>(Program(), name));
    }
    // Selects the row of that text.
    void Select(const char* list, const std::string& text)
    {
        forms::AddonList& rows = List(list);
        for (int i = 0; i < rows.Count(); ++i) {
            if (rows.Strings(i) == text)
                rows.SetSelected(i, true);
        }
    }
    std::vector<std::string> SelectedRows(const char* list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < List(list).Count(); ++i) {
            if (List(list).Selected(i))
                rows.push_back(List(list).Strings(i));
        }
        return rows;
    }

    static std::vector<std::string> Rows(const forms::AddonList& list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.Count(); ++i)
            rows.push_back(list.Strings(i));
        return rows;
    }
};

} // namespace apptest
