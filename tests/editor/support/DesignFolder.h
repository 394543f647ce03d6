#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/levels/LevelData.h"
#include "editor/ToolRun.h"
#include "tests/support/Fakes.h"
#include "tests/support/TemporaryFolder.h"

// A project on the real disk, with its level folder inside it as "Levels". Paths are relative to it.
class DesignFolder {
public:
    void Write(const std::string& path, const std::string& text) const;
    // Empty for a missing file.
    std::string Read(const std::string& path) const;
    void WritePackage(const std::string& name, std::vector<LevelData> levels) const;
    std::vector<LevelData> ReadPackage(const std::string& name) const;
    // Every file and what it holds.
    std::map<std::string, std::string> Snapshot() const;

    ToolRun Run() { return {project, log}; }

    const TemporaryFolder folder;
    const Project project{folder.Path(), folder.Path() + "/Levels"};
    RecordingLog log;
};

// A playable level of one red bubble, known by its moves.
LevelData LevelWithMoves(int moves);
