/*
 * Checks that the clip's file can be read, without decoding it.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/ClipFile.h"

bool SilentAudio::Load(std::string_view clip) {
    return ClipFile::Find(assetFolder, clip).has_value();
}
