/*
 * Reads the chunks of the pattern sets that a package name lists, and stacks randomly picked ones
 * down a board. ReadPatternSets checks and joins the sets, and GetPatternLevel draws from the
 * result. What passes from one chunk to the next is the next free board line: MatchParity may
 * spend a line on filler before a chunk, and AddChunk gives back the last line that it used.
 */
#include "editor/levels/LevelGenerator.h"

#include <cctype>

#include "board/grid/GridLayout.h"
#include "board/kinds/BubbleColor.h"
#include "data/levels/RecordFile.h"
#include "editor/Project.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/util/Text.h"

namespace {

constexpr int kMostChunks = 7;
// No chunk begins on this line or below it.
constexpr int kLineLimit = 41;
// What "all" stands for in ReadPatternSets. Each name is also part of a file name, so the spelling
// must match the files.
constexpr std::string_view kPatternNames[] = {"hexa", "quad", "tri", "ver", "zeto", "zetor"};

// clang-format off
constexpr const char* kPackageNames[] = {
    "ALL", "ZETO", "ZETOR", "HEXA", "QUAD", "TRI", "VER",
    "ZETO_HEXA", "ZETO_QUAD", "ZETO_TRI", "ZETO_VER",
    "ZETO_HEXA_QUAD", "ZETO_HEXA_TRI", "ZETO_HEXA_VER", "ZETO_QUAD_TRI", "ZETO_QUAD_VER", "ZETO_TRI_VER",
    "HEXA_QUAD", "HEXA_TRI", "HEXA_VER", "QUAD_TRI", "QUAD_VER", "TRI_VER",
    "ZETOR_HEXA", "ZETOR_QUAD", "ZETOR_TRI", "ZETOR_VER",
    "ZETOR_HEXA_QUAD", "ZETOR_HEXA_TRI", "ZETOR_HEXA_VER", "ZETOR_QUAD_TRI", "ZETOR_QUAD_VER", "ZETOR_TRI_VER",
};
// clang-format on
static_assert(std::size(kPackageNames) == static_cast<int>(GENERATOR_PACKAGE_NAME::ZETOR_TRI_VER) + 1);

std::vector<LevelData> ReadPatternSet(const Project& project, std::string_view name) {
    RequirePlainName("pattern set", name);
    const std::string file = fmt::format("Assets/Data/text/pattern_{}_package.txt", name);
    Log::Info("OnRandomGenerator - {}", file);
    const std::string path = project.PathOf(file);
    std::vector<LevelData> chunks = ReadRecords<LevelData>(*project.files, path);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // Checked while the file and the chunk's number are still known, because joining the sets
        // loses both.
        for (const BubbleData& entry : chunks[i].bubbles) {
            if (!LevelGrid::Contains(entry.x, entry.y))
                throw EditorError(fmt::format("{}: chunk {} has a bubble off the grid, at ({}, {})", path,
                                              i + 1, entry.x, entry.y));
        }
    }
    return chunks;
}

void AddFillerLine(std::vector<BubbleData>& bubbles, int line) {
    for (int x = 0; x < kLevelLayout.WidthOfLine(line); ++x) bubbles.push_back({x, line, ColorCode::kRandom});
}

// A chunk keeps its shape only on lines of the parity that it was drawn on. Answers the line to count from.
int MatchParity(std::vector<BubbleData>& bubbles, int line, int firstChunkLine) {
    const bool isOdd = line % 2 == 1;
    if (firstChunkLine == 1 && isOdd) return line - 1;
    if (firstChunkLine == 1) AddFillerLine(bubbles, line);
    if (firstChunkLine != 0 || !isOdd) return line;
    AddFillerLine(bubbles, line);
    return line + 1;
}

// Answers the chunk's last line on the board.
int AddChunk(std::vector<BubbleData>& bubbles, int line, const std::vector<BubbleData>& chunk) {
    if (chunk.empty()) return line;
    line = MatchParity(bubbles, line, chunk.front().y);
    int lowestChunkLine = 0;
    for (const BubbleData& entry : chunk) {
        // Each new chunk line takes the next board line, so the entries must come in the order of
        // their lines.
        if (entry.y > lowestChunkLine) {
            lowestChunkLine = entry.y;
            ++line;
        }
        // Group colours are kept, while duos and the codes below the groups become random. The
        // entry's type is not carried over.
        const bool isGroup = entry.c >= ColorCode::kFirstGroup && !ColorCode::IsDuo(entry.c);
        bubbles.push_back({entry.x, line, isGroup ? entry.c : ColorCode::kRandom});
    }
    return line;
}

}  // namespace

std::span<const char* const> GeneratorPackageNames() {
    return kPackageNames;
}

std::vector<LevelData> ReadPatternSets(const Project& project, std::string_view patternName) {
    std::string names(patternName);
    for (char& letter : names) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The pieces are views into `names`, so it must not change from here on.
    std::vector<std::string_view> sets = Text::Split(names, '_');
    if (names == "all") sets.assign(std::begin(kPatternNames), std::end(kPatternNames));

    std::vector<LevelData> chunks;
    for (const std::string_view name : sets)
        std::ranges::move(ReadPatternSet(project, name), std::back_inserter(chunks));
    if (chunks.empty()) throw EditorError(fmt::format("The pattern sets {} hold no chunk", patternName));
    return chunks;
}

LevelData GetPatternLevel(std::span<const LevelData> pattern, Random& random) {
    LevelData level{
        .boardCondition = {.color = {static_cast<int>(BubbleColor::Red)}, .starScore = {2000, 4000, 6000}}};
    // The last chunk is placed whole, even where it reaches past the limit.
    for (int count = 0, line = 0; count < kMostChunks && line < kLineLimit; ++count)
        line = AddChunk(level.bubbles, line, random.Pick(pattern).bubbles) + 1;
    return level;
}
