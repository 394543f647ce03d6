/*
 * Appends rows to a table through a draft, named after it with ".part" added. The constructor
 * copies the earlier table into the draft and remembers its rows, Add skips those and appends the
 * rest, and Publish flushes the drafts before it renames the first.
 */
#include "editor/logs/TableWriter.h"

#include <unistd.h>

#include <cerrno>
#include <span>
#include <system_error>

#include "editor/logs/Tables.h"
#include "engine/util/Text.h"

TableWriter::Draft::~Draft() {
    if (!file) return;
    std::fclose(file);
    std::remove(path.c_str());
}

TableWriter::TableWriter(const Project& project, std::string_view name, std::string_view header)
    : files(project.files), path(Tables::PathOf(project, name)), draft{path + ".part"} {
    std::string earlier = files->Read(path).value_or("");
    if (!earlier.empty()) {
        std::vector<std::string_view> lines = Text::Split(earlier, '\n');
        for (std::string_view& line : lines)
            if (line.ends_with('\r')) line.remove_suffix(1);
        if (const auto fault = Tables::FindHeaderFault({name, header}, lines[0]))
            throw EditorError(fmt::format("{}, line 1: {}", path, *fault));
        for (const std::string_view line : std::span(lines).subspan(1)) {
            try {
                // Rewritten by Row::Line, so that a row that a spreadsheet has quoted still
                // matches; a line that cannot be parsed is kept as it stands.
                heldRows.insert(Row(line).Line());
            } catch (const RowError&) {
                heldRows.emplace(line);
            }
        }
        // Has to follow the last use of `lines`, since growing `earlier` may move the text they
        // view.
        if (!earlier.ends_with('\n')) earlier += '\n';
    }
    files->Replace(draft.path, earlier);
    draft.file = std::fopen(draft.path.c_str(), "ab");
    if (!draft.file) Fail();
    if (earlier.empty()) Add(header);
}

void TableWriter::Add(std::string_view line) {
    // New rows are not put among the held ones, so equal rows within one run are all written.
    if (heldRows.contains(line)) {
        ++heldRowCount;
        return;
    }
    if (std::fwrite(line.data(), 1, line.size(), draft.file) != line.size()) Fail();
    if (std::fputc('\n', draft.file) == EOF) Fail();
}

void TableWriter::Publish(std::initializer_list<TableWriter*> tables) {
    for (const TableWriter* table : tables) {
        if (std::fflush(table->draft.file) != 0 || fsync(fileno(table->draft.file)) != 0) table->Fail();
    }
    for (const TableWriter* table : tables) table->files->Rename(table->draft.path, table->path);
}

// Reads errno, so it must be called straight after the call that failed.
void TableWriter::Fail() const {
    throw FileError(fmt::format("Cannot write {}: {}", path, std::generic_category().message(errno)));
}
