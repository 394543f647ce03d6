// The build's atlas step. Each line of the manifest is: sprite|backdrop "drawing.svg" "rendered.png".

#include <fstream>
#include <iomanip>
#include <iostream>

#include "tools/atlas/AtlasPacker.h"

// The handler covers the whole body, so a failure in any step ends with a message and exit status
// 1.
int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: fizzwick-atlas MANIFEST PIXELS_PER_UNIT OUTPUT_FOLDER");
    std::ifstream manifest(argv[1]);
    if (!manifest) throw std::runtime_error(std::string("cannot read ") + argv[1]);

    AtlasPacker packer(std::stoi(argv[2]));
    // Quoted paths may contain spaces. Packing waits until the loop is done, since the places
    // depend on all the sprites together.
    for (std::string kind, svg, png; manifest >> kind >> std::quoted(svg) >> std::quoted(png);)
        packer.Add(svg, Picture::Load(png), kind == "backdrop");
    packer.Write(argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fizzwick-atlas: " << error.what() << '\n';
    return 1;
}
