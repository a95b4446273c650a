/*
 * Keeps a plain pointer to the bound module and forwards object creation to it; nothing is owned
 * here.
 */
#include "framework/Bridge.h"

namespace horde::Bridge {
namespace {

const HotModule* hotAss = nullptr;

}  // namespace

void Bind(const HotModule& module) {
    hotAss = &module;
}

void Release() {
    hotAss = nullptr;
}

std::unique_ptr<ModuleObject> CreateObject(std::string_view typeName) {
    return Require(hotAss, "hot-update module").Create(typeName);
}

}  // namespace horde::Bridge
