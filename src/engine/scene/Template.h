/// Nodes built from the JSON templates and scenes in content/. docs/formats.md gives the format.
#pragma once

#include <set>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"

namespace horde {

class TemplateDescriptions;

/// Reads templates as Instantiate does, "extends" and all: a fault in a file, or in one that it extends, is the Error
/// that Instantiate would raise. For checking content before a player meets it.
class TemplateReader {
public:
    /// `files` as TemplateFilesIn gives them.
    explicit TemplateReader(NameMap<Path> files);
    ~TemplateReader();
    TemplateReader(const TemplateReader&) = delete;
    TemplateReader& operator=(const TemplateReader&) = delete;

    /// Builds the template on the current scene as Instantiate does, every field of every node and component, and
    /// takes it down again before any hook of it has run.
    void Build(std::string_view name);
    /// The same for a scene file, as Scene::Load builds it; the templates that it extends are those of this reader.
    void BuildScene(const Path& file);
    /// Every template that it extends, at any of its nodes, directly or through another.
    std::set<std::string, std::less<>> Bases(std::string_view name);
    /// The components that the template's root would be given, in order, made on no node, so that the caller can ask
    /// what the template is.
    std::vector<std::unique_ptr<Component>> RootComponents(std::string_view name);

private:
    std::unique_ptr<TemplateDescriptions> descriptions;
};

bool HasTemplate(std::string_view name);

/// The templates under `folder` by name, which is a file's stem in whichever sub-folder. Two files of one name are an
/// Error. The game's own are those of content/templates.
NameMap<Path> TemplateFilesIn(const Path& folder);

/// Builds content/templates/**/<name>.json. The node is called `name`. A fault in the file is an Error that gives the
/// file and the place.
Node& Instantiate(std::string_view name, Node* parent = nullptr);

/// Builds a template given as text, which errors call `name`.
Node& InstantiateText(std::string_view name, std::string_view json, Node* parent = nullptr);

/// Builds an active copy of a node from the description that the node itself was built from, such as a list's row.
/// Fields that pointed inside the original point inside the copy. Changes made at run time are not copied.
Node& Clone(const Node& original, Node* parent);

/// Adds the roots of content/scenes/<name>.json to the scene. Scene::Load is the usual way here.
void InstantiateScene(std::string_view name);

}  // namespace horde
