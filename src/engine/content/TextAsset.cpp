/*
 * Registers four file extensions for one asset class, whose import keeps the file's contents
 * unparsed along with its path.
 */
#include "engine/content/TextAsset.h"

#include "engine/content/Assets.h"

namespace Engine {

ENGINE_IMPORT(TextAsset, ".txt");
ENGINE_IMPORT(TextAsset, ".json");
ENGINE_IMPORT(TextAsset, ".srt");
ENGINE_IMPORT(TextAsset, ".mid");

void TextAsset::Import(const std::string& path) {
    bytes = ContentFiles::Read(path);
    file = path;
}

} // namespace Engine
