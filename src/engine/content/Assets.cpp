/*
 * Finds assets and templates by content path and keeps one shared object for each in `Cache`.
 * `Find` first looks for an XML element, which `FromElement` or `FromTemplate` builds, and then
 * for a file that a registered importer can read. Objects enter the cache before their content is
 * read, and a failed asset is destroyed again so that a later request starts afresh. `Expand` only
 * turns patterns into paths, and `Resources::Request` puts a `Find` off to a later frame.
 */
#include "engine/content/Assets.h"

#include "engine/content/ContentReader.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <set>
#include <unordered_map>

namespace Engine {

Asset& Asset::Make(const TypeInfo& type) {
    return static_cast<Asset&>(Global<ObjectStore>().Make(type));
}

namespace Assets {
namespace {

struct Importer {
    const TypeInfo* type;
    std::string extension;
};

std::vector<Importer>& Importers() {
    // Built on first use, so importers can register during start-up whatever order the source
    // files are initialised in.
    static std::vector<Importer> importers;
    return importers;
}

/// An object is entered before its fields are read, so that files may refer to each other.
struct Cache {
    std::unordered_map<const Element*, Ref<Object>> described;
    // The class is part of the key, because one file may be imported as more than one class.
    std::map<std::pair<std::string, const TypeInfo*>, Ref<Asset>> imported;
};

std::string StemOf(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

/// The element of the asset that an element is based on, if any; `depth` counts the bases on the way to it.
const Element* BaseOf(const Element& element, int depth) {
    const Element* basePath = element.Attribute("template");
    if (!basePath)
        return nullptr;
    // The path is resolved from the attribute that holds it, not from the asset that is being read
    // in the end.
    const Element* base = FindElement(ContentReader::FullPath(*basePath, basePath->text));
    if (!base || base->name != element.name)
        basePath->Fail(fmt::format("There is no {} \"{}\"", element.name, basePath->text));
    // Templates that name each other would otherwise be followed for ever; a chain deeper than the
    // limit is taken for such a circle.
    if (depth > TreeBuilder::deepestTemplate)
        basePath->Fail("The template is based on itself");
    return base;
}

/// Reads the fields of the asset that an element is based on, if any, and then its own.
void ReadWithBases(Asset& asset, const Element& element, int depth = 0) {
    // The base goes first, so that the element's own fields overwrite what it set. With A based on
    // B and B on C, the order is C, B, A.
    if (const Element* base = BaseOf(element, depth))
        ReadWithBases(asset, *base, depth + 1);
    ContentReader().ReadObject(asset, element, {"name", "template"});
}

Ref<Object> FromTemplate(const Element& element, const Wanted& wanted) {
    // Building may load other content and add to the map. References to the values of an
    // `unordered_map` stay valid through that, where an iterator might not.
    Ref<Object>& cached = Global<Cache>().described[&element];
    // `BuildTemplate` is given the cache entry itself, not a local to be stored afterwards.
    if (!cached)
        TreeBuilder::BuildTemplate(element, cached);
    return ContentReader::Pick(*cached.As<SceneObject>(), wanted);
}

Ref<Object> FindDescribed(std::string_view path, const Wanted& wanted) {
    const Element* element = FindElement(path);
    if (!element)
        return nullptr;
    if (element->name == "Object")
        return wanted.isAsset ? nullptr : FromTemplate(*element, wanted);
    const Ref<Asset> asset = FromElement(*element);
    // Null rather than an error for another class, so that `Find` can still try an imported file
    // with the same path.
    return wanted.accepts(*asset) ? asset : nullptr;
}

Ref<Asset> Import(const std::string& file, const TypeInfo& type) {
    Ref<Asset>& cached = Global<Cache>().imported[{file, &type}];
    if (cached)
        return cached;
    // From here on the entry is visible to whatever `Import` loads in turn.
    cached = Asset::Make(type);
    cached->SetName(StemOf(file));
    try {
        cached->Import(file);
    } catch (const std::exception& error) {
        // Once it is destroyed, the entry no longer counts as set, and the next request imports
        // the file again.
        DestroyImmediate(cached);
        // A `ContentError` already names its place and goes on unchanged; other exceptions are
        // wrapped to name this file.
        if (dynamic_cast<const ContentError*>(&error))
            throw;
        throw ContentError(file, error.what());
    }
    return cached;
}

/// The mistakes that have been told, so that a folder that is looked into again tells each once.
struct ToldMistakes {
    std::set<std::string, std::less<>> texts;
};

void TellOnce(const ContentError& mistake, std::string_view pattern) {
    // `insert` reports true only for a text not yet in the set.
    if (Global<ToldMistakes>().texts.insert(mistake.what()).second)
        Log::Error("{}; it is left out of \"{}\"", mistake.what(), pattern);
}

/// Tells of what in a folder was plainly meant as a content file but cannot be one.
void TellOfUnreadableFiles(const std::string& folder, const std::vector<std::string>& files,
                           std::string_view pattern) {
    for (const std::string& file : files) {
        const std::string extension = std::filesystem::path(file).extension().string();
        // "intro.XML" is told of; "intro.xml" and "intro.txt" are not.
        if (extension != ".xml" && ToLower(extension) == ".xml")
            TellOnce(ContentError(file, fmt::format("The game reads only files whose names end in \".xml\", "
                                                    "in small letters: rename it {}/{}.xml",
                                                    folder, StemOf(file))),
                     pattern);
    }
    for (const auto& [link, target] : ContentFiles::ListDanglingLinks(folder))
        if (ToLower(std::filesystem::path(link).extension().string()) == ".xml")
            TellOnce(ContentError(link, fmt::format("It is a link to {}, which is not there: put the file "
                                                    "there, or in place of the link",
                                                    target.string())),
                     pattern);
}

std::vector<std::string> ExpandFiles(const std::string& pattern) {
    const std::size_t star = pattern.find("/*");
    if (star == std::string::npos)
        return {pattern};
    const std::string folder = pattern.substr(0, star);
    const std::string rest = pattern.substr(star + 2);
    std::vector<std::string> paths;
    if (rest.empty()) {
        const std::vector<std::string> files = ContentFiles::List(folder);
        for (const std::string& file : files)
            if (file.ends_with(".xml"))
                paths.push_back(folder + "/" + StemOf(file));
        TellOfUnreadableFiles(folder, files, pattern);
    } else {
        // Each inner folder takes the star's place, and the call to itself expands any star left
        // in the rest. Not every folder need have the file, so paths without one are dropped.
        for (const std::string& inner : ContentFiles::ListFolders(folder))
            for (const std::string& path : ExpandFiles(inner + rest))
                if (ContentFiles::Exists(path + ".xml"))
                    paths.push_back(path);
    }
    return paths;
}

} // namespace

Ref<Object> Find(std::string_view path, const Wanted& wanted) {
    // XML comes first: where a fitting ui/pause.xml and a ui/pause.png both exist, the PNG is not
    // looked at.
    if (const Ref<Object> described = FindDescribed(path, wanted))
        return described;
    for (const auto& [type, extension] : Importers()) {
        const std::string file = std::string(path) + extension;
        // `accepts` needs an object to test, so one is made just for that, and only once the file
        // is known to exist.
        if (ContentFiles::Exists(file) && wanted.accepts(*type->make()))
            return Import(file, *type);
    }
    return nullptr;
}

Ref<Object> Load(std::string_view path, const Wanted& wanted) {
    const Ref<Object> found = Find(path, wanted);
    if (!found)
        throw ContentError(path, "There is no such " + SimpleName(wanted.type));
    return found;
}

std::vector<std::string> Expand(std::string_view pattern) {
    // Without a "#", `find` gives `npos`; the smaller of the two is then the pattern's size, which
    // leaves `entries` empty instead of making `substr` throw.
    const std::size_t hash = std::min(pattern.find('#'), pattern.size());
    const std::string entries(pattern.substr(hash));
    std::vector<std::string> paths;
    for (const std::string& file : ExpandFiles(std::string(pattern.substr(0, hash)))) {
        // A single named entry, as in "audio/items#Cowbell", is passed on without checking that it
        // exists.
        if (entries != "#*") {
            paths.push_back(file + entries);
            continue;
        }
        // A file that cannot be read has no entries to give, and the others still do.
        try {
            for (const Element& entry : Element::Load(file + ".xml").children)
                paths.push_back(file + "#" + entry.RequiredAttribute("name").text);
        } catch (const ContentError& error) {
            Log::Error("{}; its entries are left out of \"{}\"", error.what(), pattern);
        }
    }
    return paths;
}

const Element* FindElement(std::string_view path) {
    const std::size_t hash = path.find('#');
    const std::string file = std::string(path.substr(0, hash)) + ".xml";
    if (!ContentFiles::Exists(file))
        return nullptr;
    const Element& root = Element::Load(file);
    // The path has to suit the root: an `<Assets>` file needs a "#" to say which entry, and any
    // other file must not have one. Both mismatches give null.
    if ((hash == std::string_view::npos) == (root.name == "Assets"))
        return nullptr;
    if (hash == std::string_view::npos)
        return &root;
    for (const Element& entry : root.children)
        if (entry.RequiredAttribute("name").text == path.substr(hash + 1))
            return &entry;
    return nullptr;
}

const Element* WrittenField(const Element& element, std::string_view name) {
    int depth = 0;
    // Goes from the element towards its bases, the reverse of the order of reading, so the first
    // hit is the value that won. `BaseOf` uses the growing depth to stop a circle.
    for (const Element* written = &element; written; written = BaseOf(*written, depth++))
        if (const Element* field = written->Field(name))
            return field;
    return nullptr;
}

Ref<Asset> FromElement(const Element& element) {
    Ref<Object>& cached = Global<Cache>().described[&element];
    // This may be an asset whose fields are still being read, when two files refer to each other.
    // The caller gets the right object, but not necessarily a finished one.
    if (cached)
        return cached.As<Asset>();

    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type || type->isComponent)
        element.Fail(fmt::format("<{}> is not a kind of asset", element.name));
    Asset& asset = Asset::Make(*type);
    // Has to come before the fields are read: a reference back to this element would otherwise
    // make a second asset, and so on without end.
    cached = asset;
    const Element* name = element.Attribute("name");
    asset.SetName(name ? name->text : StemOf(*element.file));
    try {
        ReadWithBases(asset, element);
        // Runs after the bases and the element itself have been read, so it sees the final values.
        asset.OnRead(element);
        ContentReader::FinishLoading(asset, element);
    } catch (...) {
        // Clears the cache entry as well, so the half-read asset is not handed out later.
        DestroyImmediate(asset);
        throw;
    }
    return asset;
}

Ref<Object> StandIn(std::string_view path, const Wanted& wanted) {
    for (const auto& [type, extension] : Importers()) {
        if (!wanted.accepts(*type->make()))
            continue;
        const std::string file = std::string(path) + extension;
        Ref<Asset>& cached = Global<Cache>().imported[{file, type}];
        if (cached)
            return cached;
        Asset& made = Asset::Make(*type);
        made.SetName(StemOf(file));
        if (made.StandInFor(file))
            return cached = made;
        DestroyImmediate(made);
    }
    return nullptr;
}

bool RegisterImporter(const TypeInfo& type, std::string extension) {
    // The order matters: `Find` and `StandIn` take the first importer that fits.
    Importers().push_back({&type, std::move(extension)});
    return true;
}

} // namespace Assets

namespace Resources {

std::string PathOf(std::string_view name) {
    return fmt::format("resources/{}", name);
}

Request::Request(std::string_view name, const Wanted& wanted)
    : path(PathOf(name)), wanted(wanted), startFrame(Time::Frame()) {}

bool Request::IsDone() {
    // A request made in frame 10 is not done however often it is asked in that frame. The first
    // call in a later frame does the whole load before it returns.
    if (!result && Time::Frame() != startFrame) {
        try {
            result = Assets::Find(path, wanted);
        } catch (const ContentError& error) {
            Log::Write(Log::Level::Exception, error.what());
            // An empty reference still counts as a result, so a faulty resource is done and is
            // neither loaded nor logged again.
            result = Ref<Object>();
        }
    }
    return result.has_value();
}

} // namespace Resources

} // namespace Engine
