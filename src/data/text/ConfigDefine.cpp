/*
 * Builds each path afresh from the running engine's folders, so the engine must exist before any
 * call but the last, which returns a fixed prefix.
 */
#include "data/text/ConfigDefine.h"

#include "engine/Engine.h"

namespace horde::ConfigDefine {
namespace {

const Path& DataFolder() {
    return Engine::Current().folders.content;
}

// An existing folder is left as it is; one that cannot be made throws, so callers never get a path
// to a missing folder.
Path Created(Path folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

Path GENERATE_SCRIPT_PATH() {
    return DataFolder() / "Scripts/Game/AutoGenerate/";
}

Path CSV_STREAMING_ENCRYPT_PATH() {
    return DataFolder() / "StreamingAssets/Configs/";
}

Path CSV_RESOURCES_ENCRYPT_PATH() {
    return DataFolder() / "Pack/";
}

Path CsvResourcesPath() {
    return Created(DataFolder() / "GameRes/Configs/Excel");
}

Path CsvStreamingPath() {
    return Created(DataFolder() / "GameRes/Configs/IOCsv");
}

Path GetStreamingConfigOutPath() {
    return Engine::Current().folders.persistent / "Configs/";
}

std::string_view GetResourcesConfigOutPath() {
    return "Configs/";
}

}  // namespace horde::ConfigDefine
