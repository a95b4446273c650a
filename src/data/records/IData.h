/// The base of the saved records. A record holds one state object, turns it into JSON and back, and knows whether it
/// has changed. The data manager owns the records and does the writing; everyone else reaches one as
/// Saved<PlayerData>().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace horde {

class ISaveable {
public:
    ISaveable() = default;
    ISaveable(const ISaveable&) = delete;
    ISaveable& operator=(const ISaveable&) = delete;
    virtual ~ISaveable() = default;

    /// The state's text, rebuilt only after a change. Leaves the record clean.
    virtual const std::string& GetJsonStr() = 0;
    /// Marks the record dirty. `force` also asks the data manager to write at once.
    virtual void Save(bool force) = 0;
    virtual bool IsDirty() const { return false; }
    /// An empty text gives the first-run state. A malformed one throws and leaves the state as it was. Otherwise
    /// references into the old state end here.
    virtual void Load(std::string_view text) = 0;

    /// The members of the text last loaded that the state has no field for, by their places ("bestRecordDic",
    /// "giftList.1.token"): a later version's, or a name that the disk has damaged. The state does not keep them.
    const std::vector<std::string>& UnknownMembers() const { return unknownMembers; }

protected:
    std::vector<std::string> unknownMembers;
};

/// Instantiated in IData.cpp for each state class, which keeps JSON out of other files.
template <class T>
class IData : public ISaveable {
public:
    using State = T;

    IData();
    ~IData() override;

    /// The first record made for T, while it lives; otherwise null.
    static IData* Instance();

    bool Loaded() const { return state != nullptr; }
    /// An error before the first Load. Whoever changes the state directly calls Save afterwards.
    T& Data() { return Require(state.get(), "state of a saved record"); }
    const T& Data() const { return Require(state.get(), "state of a saved record"); }

    const std::string& GetJsonStr() override;
    void Save(bool force) override;
    bool IsDirty() const override { return bDirty; }
    void Load(std::string_view text) override;

protected:
    /// Turns a newly constructed state into that of a first run.
    virtual void OnInitData() {}
    /// Repairs a state read from an older text.
    virtual void OnLoadData() {}

    /// The state, for a change that marks the record dirty.
    T& Edit() {
        bDirty = true;
        return Data();
    }

private:
    static IData* instance;

    std::unique_ptr<T> state;
    bool bDirty = false;
    std::string jsonStr;
};

/// The game's record of that class. An error when there is none.
template <class Record>
Record& Saved() {
    return Require(dynamic_cast<Record*>(Record::Instance()), "saved record");
}

}  // namespace horde
