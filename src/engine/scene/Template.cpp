/*
 * Turns JSON descriptions into nodes. TemplateDescriptions reads each file once and merges in what
 * it extends; NodeBuilder creates the tree from the result, binds the component fields, and then
 * begins the nodes or takes them down. Nodes keep pointers to their descriptions, which must
 * therefore stay in place: the game's are held in statics, while a TemplateReader holds its own
 * for builds that it takes down at once. Component classes come from a registry that
 * RegisterComponentClass must have filled before a build names them.
 */
#include "engine/scene/Template.h"

#include <list>
#include <set>

#include "engine/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"

namespace horde {
namespace {

// A function-local static is made on first use, so classes can be registered during static
// initialisation, whatever the order of the source files.
NameMap<ComponentClass>& Classes() {
    static NameMap<ComponentClass> classes;
    return classes;
}

const ComponentClass& ClassOf(const std::string& key, const Json& fields) {
    // A "class" member overrides the key: "Weapon": {"class": "Bow"} makes a Bow, while without it
    // the key "Weapon" is the class. Populate and Bind both ask here, so they agree on the class.
    const Json* swapped = fields.Find("class");
    const std::string& name = swapped ? swapped->AsString() : key;
    const auto found = Classes().find(name);
    if (found == Classes().end()) Fail("unknown component \"{}\"", name);
    return found->second;
}

template <class Visitor>
void ForEachIn(const Json& description, std::string_view group, const Visitor& visit) {
    // A missing group counts as an empty one: nothing is visited and nothing fails.
    if (const Json* members = description.Find(group)) UnderJsonPlace(group, [&] { members->ForEachMember(visit); });
}

}  // namespace

/// The descriptions of one folder's templates, read once each.
class TemplateDescriptions {
public:
    explicit TemplateDescriptions(NameMap<Path> files) : files(std::move(files)) {}

    bool Has(std::string_view name) const { return files.contains(name); }

    const Path& File(std::string_view name) const {
        const auto found = files.find(name);
        if (found == files.end()) Fail("no template \"{}\"", name);
        return found->second;
    }

    /// Replaces each "extends" by the template that it names, with the node's own members laid over it.
    void Expand(Json& node) {
        if (const Json* children = node.Find("children")) {
            UnderJsonPlace("children", [&] {
                children->ForEachMember([this](const std::string&, const Json& child) {
                    // The cast is sound because the children belong to `node`, which is not const.
                    // A null child has no members to expand and is left as it is for the merge.
                    if (!child.IsNull()) Expand(const_cast<Json&>(child));
                });
            });
        }
        if (const Json* base = node.Find("extends")) {
            // A copy, because the base's description is shared by everything that extends it. Of
            // returns it already expanded: if A extends B and B extends C, this is B laid over C,
            // and A then goes on top.
            Json merged = Of(File(base->AsString()));
            // The node is merged last so that its own members win. Its "extends" stays in the
            // result, which is why SetProperty lets that key pass and Bases can still read it.
            merged.Merge(node);
            node = std::move(merged);
        }
    }

    /// The file's content, expanded. Kept as long as this: nodes point at their descriptions.
    const Json& Of(const Path& file) {
        // The empty entry goes in before the file is read and marks it as in progress. Expand can
        // call back into Of and insert further entries, so NameMap has to keep `entry` and
        // references to its values valid across insertions.
        const auto [entry, added] = read.try_emplace(file.native());
        std::optional<Json>& description = entry->second;
        if (added) {
            try {
                Resources::ReadJsonFile(file, [&](const Json& json) {
                    Json expanded = json;
                    Expand(expanded);
                    description = std::move(expanded);
                });
            } catch (...) {
                // Without this, the empty entry would stay, and the next request would report that
                // the file extends itself instead of the real failure.
                read.erase(entry);
                throw;
            }
        }
        // Reached when the entry exists but is still being read. If A extends B and B extends A,
        // reading A asks for B, which asks for A again and ends here instead of recursing forever.
        if (!description) Fail("{} extends itself", file.string());
        return *description;
    }

private:
    NameMap<Path> files;
    NameMap<std::optional<Json>> read;  // none while it is being read
};

namespace {

/// Those of content/templates, for the run.
TemplateDescriptions& GameDescriptions() {
    // The folder is scanned on the first call only, so a file added later in the run is not found.
    static TemplateDescriptions descriptions(TemplateFilesIn(Engine::Current().folders.content / "templates"));
    return descriptions;
}

const Json& Description(const Path& file) {
    return GameDescriptions().Of(file);
}

}  // namespace

/// What becomes of nodes once they are built: they begin, as in the game, or they are taken down again without a hook
/// having run, so that a build only tells whether the game could build them.
enum class Then { Begin, TakeDown };

/// Builds nodes in three passes: the tree with its components, then their fields, which may point anywhere in it, then
/// the first hooks. Nothing is left behind by a failure.
class NodeBuilder {
public:
    static Node& BuildOne(const std::string& source, std::string name, const Json& description, Node* parent) {
        Node& top = Node::Create(std::move(name), parent);
        // From here on Complete owns the outcome: if populating, binding or beginning throws, it
        // destroys `top` and raises an error that starts with `source`.
        Complete(source, {&top}, [&] {
            Populate(top, description);
            Bind(top);
        });
        return top;
    }

    /// Builds the template and takes it down again, unbegun: no hook of it runs.
    static void TryOne(const std::string& source, std::string name, const Json& description) {
        Node& top = Node::Create(std::move(name));
        Complete(
            source, {&top},
            [&] {
                Populate(top, description);
                Bind(top);
            },
            Then::TakeDown);
    }

    static void BuildScene(const Path& file, const Json& description, Then then = Then::Begin) {
        std::vector<Node*> roots;
        // Complete takes `roots` by reference while it is still empty, and the build fills it.
        // After a failure halfway, it therefore holds just the roots made so far.
        Complete(
            file.native(), roots,
            [&] {
                if (TemplateSlipsRefused::Active()) RefuseUnread(description);
                ForEachIn(description, "children", [&](const std::string& name, const Json& root) {
                    // The root is listed before it is populated, so that a failure inside it still
                    // gets it destroyed.
                    Populate(*roots.emplace_back(&Node::Create(name)), root);
                });
                // Binding waits until all roots exist, since a field in the first may point into
                // the last.
                for (Node* root : roots) UnderJsonPlace("children." + root->name, [&] { Bind(*root); });
            },
            then);
    }

    static Node& Clone(const Node& original, Node* parent) {
        if (!original.description) Fail("{} was not built from a template", original.FullPath());
        // Built beside the original, so that paths which lead out of it find the same nodes.
        Node& copy = Node::Create(original.name, original.parent);
        Complete(original.FullPath(), {&copy}, [&] {
            Populate(copy, *original.description);
            Bind(copy);
            // Moved only after Bind, because paths are resolved from where the original stands.
            copy.SetParent(parent);
            // The description may say "active": false, as for a hidden pattern row, yet the copy
            // is to be active.
            copy.SetActive(true);
        });
        return copy;
    }

private:
    /// The game takes only the children of a scene's top, so a node's member there would be dropped.
    static void RefuseUnread(const Json& scene) {
        scene.ForEachMember([](const std::string& key, const Json&) {
            if (key != "children" && key != "extends") Fail("a scene's top holds only its children");
        });
    }

    static void Complete(const std::string& source, const std::vector<Node*>& tops, const Callback& build,
                         Then then = Then::Begin) {
        try {
            build();
            // Marked before the trees begin, so that the first hooks already see it.
            for (Node* top : tops) top->templateRoot = true;
            if (then == Then::Begin) Node::BeginTrees(tops);
        } catch (const std::exception& failure) {
            // The nodes go before the error is raised, so the caller finds no half-built tree in
            // the scene.
            for (Node* top : tops) top->DestroyNow();
            Fail("{}: {}", source, failure.what());
        }
        if (then == Then::TakeDown) {
            for (Node* top : tops) top->DestroyNow();
        }
    }

    static void Populate(Node& node, const Json& description) {
        // Bind reads this pointer in the next pass and Clone reads it later, so the description
        // must not move or die before the node.
        node.description = &description;
        description.ForEachMember([&](const std::string& key, const Json& value) { SetProperty(node, key, value); });
        // Components are attached in the order of the description, and Bind relies on that order
        // to find them again.
        ForEachIn(description, "components",
                  [&](const std::string& key, const Json& fields) { node.Attach(ClassOf(key, fields).create()); });
        ForEachIn(description, "children",
                  [&](const std::string& name, const Json& child) { Populate(Node::Create(name, &node), child); });
    }

    static void SetProperty(Node& node, const std::string& key, const Json& value) {
        if (key == "position") {
            ReadJson(value, node.localPosition);
        } else if (key == "scale") {
            ReadJson(value, node.localScale);
        } else if (key == "rotation") {
            if (!value.IsArray()) Fail("expected [x, y, z]");
            ReadJson(value, node.localEuler);
            // The angles are written directly, so whatever is derived from them has to be marked
            // out of date.
            node.rotationStale = true;
        } else if (key == "active") {
            node.SetActive(value.AsBool());
        } else if (key == "tag") {
            // The three keys exempted below are handled by Expand, Populate and Bind. Any other
            // unknown key, such as a misspelt "postion", fails the build.
            node.tag = value.AsString();
        } else if (key != "extends" && key != "components" && key != "children") {
            Fail("a node has no such member");
        }
    }

    static void Bind(Node& node) {
        // Pairs the nth described component with the nth attached one: with "Body" and "Gun"
        // described, index 0 is Body and 1 is Gun. Nothing may add, remove or reorder a node's
        // components between Populate and Bind.
        size_t index = 0;
        ForEachIn(*node.description, "components", [&](const std::string& key, const Json& fields) {
            ClassOf(key, fields).bind(*node.components[index++], fields);
        });
        for (Node* child : node.Children()) UnderJsonPlace("children." + child->name, [&] { Bind(*child); });
    }
};

namespace {

// A count and not a flag, so that guards can nest: after two are made and one is gone, it is 1 and
// slips are still refused.
int templateSlipsRefused = 0;  // the guards that live

}  // namespace

TemplateSlipsRefused::TemplateSlipsRefused() {
    ++templateSlipsRefused;
}

TemplateSlipsRefused::~TemplateSlipsRefused() {
    --templateSlipsRefused;
}

bool TemplateSlipsRefused::Active() {
    return templateSlipsRefused > 0;
}

// An empty refusal means that the value is allowed; otherwise its text becomes the error.
void detail::RefuseOutside(const FieldRange& range, double value, std::string_view written) {
    if (std::string refusal = range.Refusal(value, written); !refusal.empty()) Fail("{}", refusal);
}

void detail::RefuseOutside(const FieldRange& range, size_t count) {
    if (std::string refusal = range.CountRefusal(count, "the list"); !refusal.empty()) Fail("{}", refusal);
}

// The names and pointers refer into the class registry and are valid only while its entries stay.
std::vector<std::pair<std::string_view, const FieldRange*>> TemplateRanges() {
    std::vector<std::pair<std::string_view, const FieldRange*>> ranges;
    for (const auto& [name, type] : Classes()) {
        for (const FieldRange& range : type.ranges) ranges.emplace_back(name, &range);
    }
    return ranges;
}

bool RegisterComponentClass(std::string_view name, ComponentClass type) {
    // The first registration of a name stays. A second leaves it unchanged and returns false.
    return Classes().emplace(name, std::move(type)).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Classes().find(name);
    // An unknown name gives null here, where ClassOf raises an error.
    return found == Classes().end() ? nullptr : found->second.create();
}

Node& ResolvePath(Node& origin, const std::string& path) {
    // A path without a leading slash is looked up from `origin`; one with it starts at a root of
    // the current scene.
    if (!path.starts_with('/')) return origin.Get(path);
    // For "/Hud/Bar" the slash is at 4, so the root is "Hud" and the rest is "Bar". For "/Hud"
    // none is found, the size 4 stands in for it, and the rest is empty.
    const size_t slash = std::min(path.find('/', 1), path.size());
    const std::vector<Node*>& roots = Scene::Current().Roots();
    // Searched from the back, so the last root in the list wins when several share the name.
    const auto root = std::ranges::find(roots.rbegin(), roots.rend(), path.substr(1, slash - 1), &Node::Name);
    if (root == roots.rend()) Fail("no node \"{}\"", path);
    return (*root)->Get(path.substr(std::min(slash + 1, path.size())));
}

NameMap<Path> TemplateFilesIn(const Path& folder) {
    NameMap<Path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        if (file.extension() != ".json") continue;
        // Sub-folders do not count towards the name: "ui/Row.json" and "shop/Row.json" are both
        // "Row" and clash.
        const auto [first, added] = found.emplace(file.stem(), file);
        if (!added) Fail("two templates have one name: {} and {}", first->second.string(), file.string());
    }
    return found;
}

bool HasTemplate(std::string_view name) {
    return GameDescriptions().Has(name);
}

Node& Instantiate(std::string_view name, Node* parent) {
    const Path& file = GameDescriptions().File(name);
    return NodeBuilder::BuildOne(file.native(), std::string(name), Description(file), parent);
}

Node& InstantiateText(std::string_view name, std::string_view json, Node* parent) {
    // A list keeps its elements in place as it grows, and nodes built from earlier texts still
    // point at theirs.
    static std::list<Json> descriptions;
    try {
        GameDescriptions().Expand(descriptions.emplace_back(Json::Parse(json)));
    } catch (const Error& failure) {
        Fail("{}: {}", name, failure.what());
    }
    return NodeBuilder::BuildOne(std::string(name), std::string(name), descriptions.back(), parent);
}

Node& Clone(const Node& original, Node* parent) {
    return NodeBuilder::Clone(original, parent);
}

void InstantiateScene(std::string_view name) {
    const Path file = Engine::Current().folders.content / "scenes" / fmt::format("{}.json", name);
    // Scenes share the cache of the templates, so loading a scene again does not read its file
    // again.
    NodeBuilder::BuildScene(file, Description(file));
}

// The reader has a cache of its own, apart from the one that Instantiate uses.
TemplateReader::TemplateReader(NameMap<Path> files)
    : descriptions(std::make_unique<TemplateDescriptions>(std::move(files))) {}

TemplateReader::~TemplateReader() = default;

std::set<std::string, std::less<>> TemplateReader::Bases(std::string_view name) {
    std::set<std::string, std::less<>> bases;
    // A stack of nodes still to look at. It holds pointers into the cached descriptions, which
    // must stay put while further files are read.
    std::vector<const Json*> nodes{&descriptions->Of(descriptions->File(name))};
    while (!nodes.empty()) {
        const Json& node = *nodes.back();
        nodes.pop_back();
        // A base's own bases stand in its file: laid over it, the node's "extends" hides them.
        if (const Json* base = node.Find("extends"); base && bases.insert(base->AsString()).second) {
            nodes.push_back(&descriptions->Of(descriptions->File(base->AsString())));
        }
        if (const Json* children = node.Find("children"); children && children->IsObject()) {
            for (const Json::Member& child : children->Members()) nodes.push_back(&child.value);
        }
    }
    return bases;
}

void TemplateReader::Build(std::string_view name) {
    const Path& file = descriptions->File(name);
    // The nodes are taken down before this returns, so none stays in the scene pointing into this
    // reader's descriptions.
    NodeBuilder::TryOne(file.native(), std::string(name), descriptions->Of(file));
}

void TemplateReader::BuildScene(const Path& file) {
    NodeBuilder::BuildScene(file, descriptions->Of(file), Then::TakeDown);
}

std::vector<std::unique_ptr<Component>> TemplateReader::RootComponents(std::string_view name) {
    const Path& file = descriptions->File(name);
    const Json& description = descriptions->Of(file);
    std::vector<std::unique_ptr<Component>> made;
    try {
        // The components are created but not bound, so their fields hold the defaults of the class
        // and not the template's values.
        ForEachIn(description, "components",
                  [&](const std::string& key, const Json& fields) { made.push_back(ClassOf(key, fields).create()); });
    } catch (const std::exception& failure) {
        Fail("{}: {}", file.string(), failure.what());
    }
    return made;
}

}  // namespace horde
