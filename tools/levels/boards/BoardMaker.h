#pragma once

#include <vector>

#include "data/levels/LevelData.h"
#include "engine/core/Random.h"
#include "tools/levels/boards/MotifBook.h"
#include "tools/levels/boards/Sketch.h"
#include "tools/levels/plan/Progress.h"

struct Feature;

// Draws the board of a level after the opening: pictures and patterned shapes hung one under another, with
// the level's features worked in. The move limit and the stars are left to the tuner.
class BoardMaker {
public:
    // The same arguments give the same board.
    static LevelData Make(const MotifBook& book, int levelNumber, int heft, std::uint64_t seed);

private:
    // One motif and the lines that it has been given.
    struct Panel {
        MotifUse use;
        const Drawing* motif;
        Sketch::Band band;
    };

    BoardMaker(const MotifBook& book, int levelNumber, int heft, Random& random);

    void ChoosePanels();
    const Drawing& DealPicture() const;
    const Drawing& ChooseMotif(MotifUse use);
    void ChoosePalette();
    void StackPanels();
    void PaintShape(const Panel& panel);
    void Despeckle(Sketch::Band band);
    void PaintPicture(const Panel& panel);
    void Frame(const Panel& panel);
    bool ExtendFrame(const Sketch& picture, Sketch::Band band, int line, int innermost, int color);
    void AddFeatures();
    bool IsSound(int lineSlack) const;

    const MotifBook& book;
    const int levelNumber;
    const Progress::Stature stature;
    Random& random;
    const std::vector<const Feature*> features;
    std::vector<Panel> panels;  // From the top.
    std::vector<int> palette;
    Sketch sketch;
};
