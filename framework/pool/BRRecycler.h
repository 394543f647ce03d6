#pragma once

#include <vector>

#include "framework/pool/BRRecycleItem.h"

namespace Brindle {

// The pool's own object in the scene. It frees what was given back when the frame ends, and is the parent of
// whatever is taken without one.
class BRRecycler : public Component {
public:
    static BRRecycler& Instance();
    static void Abandon(BRRecycleItem& item);

private:
    Routine CoRecycle();

    std::vector<Handle<BRRecycleItem>> trash;
    bool running = false;
};

}  // namespace Brindle
