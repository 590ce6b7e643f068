/*
 * Keeps the table of loaders and the shared library in one `Runtime` slot. The library reads the
 * table anew for each resource it has not stored, so an added loader counts from the next such
 * read.
 */
#include "platform/scene/resources/Resources.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/Runtime.h"
#include "platform/scene/resources/TemplateReader.h"
#include "platform/scene/resources/TextAsset.h"

namespace platform {
namespace {

std::shared_ptr<Asset> LoadText(ResourceFile file) {
    return std::make_shared<TextAsset>(std::move(file.Bytes));
}

struct ResourceState {
    // Extensions are tried in this order, so for one path an ".object.json" file is preferred to a
    // plain ".json" one.
    std::vector<Resources::Loader> Loaders{{".object.json", &TemplateReader::LoadTemplate},
                                           {".scene.json", &TemplateReader::LoadTemplate},
                                           {".asset.json", &TemplateReader::LoadDescribedAsset},
                                           {".json", &LoadText},
                                           {".txt", &LoadText},
                                           {".fcsm", &LoadText}};
    ResourceLibrary Library{FolderSource(Runtime::ResourceFolder())};
};

}  // namespace

ResourceLibrary& Resources::Library() {
    return Runtime::Slot<ResourceState>().Library;
}

void Resources::AddLoader(Loader loader) {
    std::vector<Loader>& loaders = Runtime::Slot<ResourceState>().Loaders;
    // A replacement goes to the end of the list and is then tried after all the others.
    std::erase_if(loaders, [&](const Loader& known) { return known.Extension == loader.Extension; });
    loaders.push_back(std::move(loader));
}

const std::vector<Resources::Loader>& Resources::Loaders() {
    return Runtime::Slot<ResourceState>().Loaders;
}

// `Require` comes here both for a missing resource and for one of another type, hence the type in
// the message.
void Resources::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw ResourceError(fmt::format("there is no {} at \"{}\"", NameOf(type), path));
}

}  // namespace platform
