#pragma once

#include <string_view>

#include "data/saves/nrbf/NrbfGraph.h"

using NrbfClassFilter = bool (*)(const NrbfClass&);

// Reads a whole stream, which need not be trusted: a class that `isAllowed` rejects, a length or count beyond
// what the stream can hold and any other damage throw NrbfError before memory is set aside for them.
NrbfGraph ReadNrbf(std::string_view bytes, NrbfClassFilter isAllowed);
