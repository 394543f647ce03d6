#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "editor/Project.h"

// Writes a table line by line into a draft, which takes the table's name only in Publish. So a table appears
// whole or not at all. A table that is added to keeps its one header, and must begin with it; it gains no row
// that it held before, so that a run made twice adds nothing the second time. What fails throws.
class TableWriter {
public:
    TableWriter(const Project& project, std::string_view name, std::string_view header);
    TableWriter(const TableWriter&) = delete;

    // `line` is a row of comma-separated columns, quoted only where Row::Line would quote them.
    void Add(std::string_view line);
    // How many rows were not added, because the table held them before.
    int HeldRowCount() const { return heldRowCount; }

    // Gives none of them its name before all have reached the disk.
    static void Publish(std::initializer_list<TableWriter*> tables);

private:
    // Removed at its end, unless it has been renamed.
    struct Draft {
        std::string path;
        std::FILE* file = nullptr;

        ~Draft();
    };

    [[noreturn]] void Fail() const;

    std::shared_ptr<Files> files;
    std::string path;
    Draft draft;
    // As Row::Line writes them.
    std::set<std::string, std::less<>> heldRows;
    int heldRowCount = 0;
};
