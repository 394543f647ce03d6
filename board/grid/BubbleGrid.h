#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "board/bubble/Bubble.h"
#include "board/grid/Coordinate.h"

// The cells of a board and the pieces in them, which are children of its object. It owns no rules: the puzzle
// decides what happens and tells the grid. A piece that goes back to the pool leaves its cell empty.
//
// Lists of pieces come in scan order, top line first and left to right, unless they say otherwise. Their
// pointers are for the current call; keep a `Lease` for later.
class BubbleGrid : public Component {
public:
    using Point = Brindle::Point;
    using Bubbles = std::vector<Bubble*>;
    // Room for the largest block and the ring around it.
    using Neighbors = InlineList<Bubble*, 19>;

    struct EdgeColors {
        // Would make a match where a shot can land; the edge colours when there are none.
        std::vector<int> matchColors;
        // A shot can reach them.
        std::vector<int> edgeColors;
    };

    struct EdgePoints {
        std::vector<Point> points;
        // They lie in a new line below the board.
        bool isNewLine = false;
    };

    // The screen shows the lowest line and this many above it.
    static constexpr int kLinesAboveLowest = 10;

    // No wider than a level's grid.
    explicit BubbleGrid(const GridLayout& layout = kLevelLayout);

    const GridLayout& Layout() const { return layout; }
    int LineCapacity() const { return static_cast<int>(lines.size()); }

    // Building and changing the board.

    // Gives back every piece under the board, also those that have left their cells to pop, fall or fly, and
    // so ends their routines.
    void Init();
    // The piece for one of a level's records, with its colours drawn. `eventBubbleType` replaces the record's
    // kind. Null, with an error in the log, for a record outside the grid.
    Bubble* Create(const BubbleData& record, std::span<const int> colors,
                   std::span<const int> groupColors = {},
                   std::optional<BubbleType> eventBubbleType = std::nullopt);
    // Ties each big block's children to it, once all pieces are created.
    void SetBigBubbles();
    // The piece for a record as it stands; the caller gives it a place and a scale. Null outside the grid.
    Bubble* CreateInWhitehole(const BubbleData& record);
    // Puts a piece into a cell, whatever was there; a `Lock` is set aside. False outside the grid.
    bool Set(Point cell, Bubble& bubble, bool isSetPosition);
    // Empties a cell. The piece stays with the caller, but a big block's children go back to the pool.
    void Destroy(Point cell);
    // The same for a piece's own cell, unless another piece has taken that since.
    void Remove(const Bubble& bubble);
    // Puts the lock that was set aside back if its cell is free again, and otherwise gives it back.
    void SetRemainLock();
    void RemoveChain(const Bubble& bubble);

    // Cells and their surroundings.

    // Null for an empty cell and for any cell off the board.
    Bubble* Get(Point cell) const { return IsStored(cell) ? lines[cell.y][cell.x].Get() : nullptr; }
    Bubble* Get(int x, int y) const { return Get({x, y}); }
    bool Holds(const Bubble& bubble) const { return Get(bubble.Cell()) == &bubble; }
    // Whether a piece can be put there, now or by growing the board.
    bool HasCell(Point cell) const;
    // The pieces in a big block's other cells, in footprint order.
    Bubbles GetChilds(const Bubble& anchor) const;
    // In neighbour order. With `isContainBigBubble`, around the whole block that the cell belongs to, the
    // block's own pieces included.
    Neighbors GetNeighborBubbles(Point cell, bool isContainBigBubble = false) const;
    Neighbors GetNeighborBubbles(const Bubble& bubble, bool isContainBigBubble = false) const {
        return GetNeighborBubbles(bubble.Cell(), isContainBigBubble);
    }
    Neighbors GetNeighborBubblesByState(Point cell, BubbleState state) const;

    // What is left.

    bool HasBubble() const;
    int GetRemainCount() const;
    // These two count resting pieces that carry a colour. Without any, the level is cleared.
    bool HasColorBubble() const;
    int GetRemainColorBubbleCount() const;
    // The lowest line that holds a piece which is not falling; 0 on an empty board.
    int GetHighY() const;
    int GetScreenTopY() const { return std::max(0, GetHighY() - kLinesAboveLowest); }
    Bubbles GetRemainBubbles() const;
    Bubbles GetBubbles(BubbleType type, bool isInScreen) const;
    Bubbles GetBubbles(BubbleType type, BubbleState state, bool isInScreen) const;
    Bubbles GetShurikenBubbles() const;
    Bubbles GetLockBubbles() const;
    // The resting pieces of the twelve lines from `screenTopY`, for which -1 is the top of the screen.
    Bubbles GetBubblesInScreen(int screenTopY = -1) const;
    // The colours in the lowest line and that many above it, or else those of the lines above them.
    std::vector<int> GetRemainColor(int calculateColorLineCount) const;

    // Searches.

    // The colours worth giving to the shooter, within that many lines above the lowest.
    EdgeColors GetEdgeColors(int calculateColorLineCount) const;
    // The empty cells on screen that touch a resting piece, lowest line first; where a white hole can fill
    // in.
    EdgePoints GetEdgeBubblePointsInScreen() const;
    // The pieces that neither the top line nor a chain holds. Pieces in `Match` hold nothing and stay as they
    // are; all others end in `Stay`. With `isSkipDropState` those in `Drop` hold nothing and are listed
    // again.
    Bubbles GetUnLinkBubble(bool isSkipDropState);
    // Every piece, each set to `Drop`.
    Bubbles GetAllDropBubbles();
    // Whether a short stretch of a shot's path, in world positions, passes a resting piece.
    bool IsCollidingBubble(Vec3 startPos, Vec3 endPos) const;
    // The same in the board's own frame.
    bool IsCollidingOnBoard(Vec2 start, Vec2 end) const;

    // Named in the report when a fall goes wrong.
    int levelNumber = 0;

private:
    using Line = std::array<Lease<Bubble>, Coordinate::width>;

    bool IsStored(Point cell) const {
        return cell.x >= 0 && cell.x < layout.width && cell.y >= 0 && cell.y < lineBound;
    }
    bool MakeRoom(Point cell);
    Bubble* TakePiece(const BubbleData& data);

    // The first piece from `firstLine` down that passes the test.
    template <typename Test>
    Bubble* Find(int firstLine, Test test) const {
        for (int y = firstLine; y < lineBound; ++y) {
            for (const Lease<Bubble>& cell : lines[y]) {
                if (Bubble* bubble = cell.Get(); bubble && test(*bubble)) return bubble;
            }
        }
        return nullptr;
    }

    template <typename Visit>
    void Scan(int firstLine, Visit visit) const {
        Find(firstLine, [&](Bubble& bubble) {
            visit(bubble);
            return false;
        });
    }

    template <typename Test>
    Bubbles Collect(int firstLine, Test test) const {
        Bubbles found;
        Scan(firstLine, [&](Bubble& bubble) {
            if (test(bubble)) found.push_back(&bubble);
        });
        return found;
    }

    GridLayout layout;
    std::vector<Line> lines;
    // One more than the lowest line ever written; nothing below it needs looking at.
    int lineBound = 0;
    std::vector<Lease<Bubble>> initChains;
    std::vector<Lease<Bubble>> bigBubbles;
    Lease<Bubble> remainLockBubble;
};
