/// Where the designers' table tools keep their files. Paths under a folder are functions, as the folders are known
/// only once the game has started.
#pragma once

#include <string_view>

#include "engine/io/Files.h"

namespace horde {

enum class EnumConfigLoadType { Streaming, Resources };

namespace ConfigDefine {

inline constexpr std::string_view TEMPLATE_IDATABASE_PATH = "Template/Config/Template_IDatabase";
inline constexpr std::string_view TEMPLATE_DATACLASS_PATH = "Template/Config/Template_DataClass";
inline constexpr std::string_view TEMPLATE_DATABASE_STREAMING_PATH = "Template/Config/Template_StreamingDatabase";
inline constexpr std::string_view TEMPLATE_DATABASE_RESOURCES_PATH = "Template/Config/Template_ResourcesDatabase";
inline constexpr std::string_view TEMPLATE_DATABASE_MANAGER_PATH = "Template/Config/Template_DatabaseManager";

Path GENERATE_SCRIPT_PATH();
Path CSV_STREAMING_ENCRYPT_PATH();
/// The exported table texts.
Path CSV_RESOURCES_ENCRYPT_PATH();

/// The spreadsheets. Asking for either of these two folders creates it.
Path CsvResourcesPath();
Path CsvStreamingPath();

Path GetStreamingConfigOutPath();
/// The prefix of a table's name among the text resources.
std::string_view GetResourcesConfigOutPath();

}  // namespace ConfigDefine
}  // namespace horde
