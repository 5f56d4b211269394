#include "fuzz/FuzzTargets.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggFile.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Element.h"
#include "engine/content/TreeBuilder.h"
#include "engine/host/Preferences.h"
#include "engine/input/ControllerMap.h"
#include "engine/media/MediaError.h"
#include "engine/media/MidiSequence.h"
#include "engine/media/Subtitles.h"
#include "engine/scene/Object.h"
#include "engine/text/RichText.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "framework/json/JSONNode.h"
#include "framework/json/JSONNodeWriter.h"
#include "framework/text/CopyPlayerChainReactionEvent.h"
#include "framework/text/Encoding.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/chart/ModesInTimeSerializer.h"
#include "input/replay/InputRecording.h"
#include "services/customlevels/LevelDefinitionSerializer.h"
#include "services/profile/UserData.h"
#include "services/saves/LegacyUserDataLoader.h"
#include "services/saves/stream/Bytes.h"
#include "services/settings/LocalSettings.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <fmt/format.h>

namespace Testing {
namespace {

using Engine::Ref;
using Vornhalt::ModesInTimeContainer;
using Vornhalt::ModesInTimeSerializerZunJson;
using Vornhalt::Tovrask::LevelDefinition;
using Vornhalt::Tovrask::UserData;
using ZunJSON::JSONNode;

void Expect(bool holds, std::string_view what) {
    if (!holds)
        throw FuzzFault(std::string(what));
}

/// As custom levels read the file that holds them. Null for text that is no document.
std::optional<JSONNode> ReadDocument(std::string_view bytes) {
    try {
        return JSONNode::CreateFromString(Vornhalt::Encoding::DecodeMarked(bytes));
    } catch (const ZunJSON::JSONError&) {
        return std::nullopt;
    }
}

std::string Write(const JSONNode& node) {
    return ZunJSON::JSONNodeWriter().WriteToString(node);
}

/// A save file as the game loads it at the start, and whatever it understood written and read again.
void ReadSave(std::string_view bytes) {
    UserData loaded;
    try {
        if (!loaded.DecodeBytes(bytes))
            return;
    } catch (const Vornhalt::Saves::StreamError&) {
        // The load of the save file tells the player; a file too short for its length reaches no reader.
        Expect(bytes.size() < sizeof(std::int32_t), "A save is refused by an exception");
        return;
    }
    const std::string written = loaded.WriteToBuffer();
    UserData again;
    Expect(again.DecodeBytes(written), "A profile that was read cannot be read once it is written");
    Expect(again.WriteToBuffer() == written, "A profile that was read reads back otherwise once written");
}

/// The record of an older save, as it is imported when it is no current save.
void ReadLegacySave(std::string_view bytes) {
    UserData profile;
    try {
        Vornhalt::Tovrask::LegacyUserDataLoader::Load(profile, bytes);
    } catch (const std::runtime_error&) {
    }
}

/// Reads the bytes as custom levels read their file, and the document then as `read` does, which gives what
/// it read written out. Written numbers keep 15 digits, so it is the second writing that must give the first
/// again.
template <class Read>
void ExpectToReadBack(std::string_view bytes, Read read, std::string_view what) {
    const std::optional<JSONNode> document = ReadDocument(bytes);
    if (!document)
        return;
    const std::string written = read(*document);
    Expect(read(JSONNode::CreateFromString(written)) == written,
           fmt::format("A {} reads back otherwise once it is written", what));
}

void ReadJson(std::string_view bytes) {
    ExpectToReadBack(bytes, Write, "document");
}

/// The chart of a custom level.
void ReadChart(std::string_view bytes) {
    const auto read = [](const JSONNode& node) {
        const ModesInTimeSerializerZunJson serializer;
        const Ref<ModesInTimeContainer> chart = serializer.Load(node);
        std::string written = Write(serializer.Save(*chart));
        Engine::Destroy(chart);
        return written;
    };
    ExpectToReadBack(bytes, read, "chart");
}

/// A custom level, whose song is never found.
void ReadLevel(std::string_view bytes) {
    const auto read = [](const JSONNode& node) {
        const auto noSong = [](std::string_view) { return Ref<Vornhalt::MusicDefinition>(); };
        const Ref<LevelDefinition> level =
            Vornhalt::LevelDefinitionSerializer::LoadLevelDefinition(node, noSong);
        std::string written = Write(Vornhalt::LevelDefinitionSerializer::Save(*level));
        Engine::Destroy(level);
        return written;
    };
    ExpectToReadBack(bytes, read, "level");
}

void ReadMidi(std::string_view bytes) {
    try {
        Engine::MidiSequence::Parse(bytes);
    } catch (const Engine::MediaError&) {
    }
}

void ReadSubtitles(std::string_view bytes) {
    try {
        Engine::ParseSrt(bytes);
    } catch (const Engine::MediaError&) {
    }
}

/// A story text typed out to its end, as the game does, turning every page; and a label's text with its tags.
void ReadTokenisedText(std::string_view bytes) {
    const std::string text(bytes);
    Vornhalt::StoryTellers::CopyPlayerChainReactionEvent typist;
    typist.source = {{.code = "fuzz", .text = text}};
    typist.onDataVariable = [](std::string_view name) { return name.size() % 2 == 0; };
    typist.Begin();
    // Each turn types a whole page, and every page holds at least one token.
    for (std::size_t turn = 0; turn <= bytes.size() + 1 && !typist.CheckComplete(); ++turn) {
        typist.Skip();
        typist.Update();
    }
    Expect(typist.CheckComplete(), "A text is never typed to its end");

    Engine::RichText label;
    label.Parse(text, true);
    Expect(label.letters.size() == label.styles.size(), "A label's letters and styles differ in number");
}

void ReadReplay(std::string_view bytes) {
    Vornhalt::Replay::InputRecordingData recording;
    try {
        recording.Load(bytes);
    } catch (const std::invalid_argument&) {
        return;
    }
    Vornhalt::Replay::InputRecordingData again;
    again.Load(recording.Save());
    Expect(again.IsEqualTo(recording), "A replay reads back otherwise once it is written");
}

/// A keyboard map as a save holds it.
void ReadKeyboardMap(std::string_view bytes) {
    Engine::ControllerMap map;
    try {
        map = Engine::ControllerMap::FromXml(bytes);
    } catch (const Engine::ContentError&) {
        return;
    }
    Expect(Engine::ControllerMap::FromXml(map.ToXml()) == map,
           "A keyboard map reads back otherwise once written");
}

/// A preferences file as the device takes it in at the start: the settings read from it are usable, the menus
/// have their texts, and reading them once more gives them again.
void ReadPreferences(std::string_view bytes) {
    const Engine::Preferences::Read read = Engine::Preferences::Parse(bytes);
    for (const auto& [key, value] : read.values)
        Engine::Preferences::SetInt(key, value);
    Vornhalt::LocalSettings settings;
    settings.Load();
    const auto& session = Vornhalt::ApplicationSession::Current();
    Expect(!session.GetString("menu.loadfailed.title", settings.selectedLanguage).empty(),
           "The menus have no texts in the language read");
    Expect(settings.frameLimit > 0 && settings.refreshRate > 0 && settings.resolution.x >= 0 &&
               settings.resolution.y >= 0,
           "A rate or a size read is not above 0");
    Vornhalt::LocalSettings again;
    again.Load();
    Expect(std::tuple(again.vsync, again.frameLimit, again.audioProfile, again.selectedLanguage,
                      again.resolution, again.refreshRate, again.fullScreenMode) ==
               std::tuple(settings.vsync, settings.frameLimit, settings.audioProfile,
                          settings.selectedLanguage, settings.resolution, settings.refreshRate,
                          settings.fullScreenMode),
           "The settings read differ when they are read again");
    for (const auto& [key, value] : read.values)
        Engine::Preferences::Remove(key);
}

/// A content file: a template or scene, a file of assets, or one asset.
void ReadContentFile(std::string_view bytes) {
    std::vector<Ref<Engine::Object>> made;
    try {
        const Engine::Element root = Engine::Element::Parse(bytes, "fuzz/Input.xml");
        if (root.name == "Object" || root.name == "Scene") {
            Ref<Engine::Object> top;
            Engine::TreeBuilder::BuildTemplate(root, top);
            made.push_back(top);
        } else if (root.name == "Assets") {
            for (const Engine::Element& entry : root.children)
                made.push_back(Engine::Assets::FromElement(entry));
        } else {
            made.push_back(Engine::Assets::FromElement(root));
        }
    } catch (const Engine::ContentError&) {
    }
    for (const Ref<Engine::Object>& object : made)
        Engine::Destroy(object);
}

/// A sound file as the game takes it in: opened and its format checked as a clip is imported, looked over for
/// damage as an added song is, and played from its start, from its middle and up to its end. Opened again, it
/// must give the same format, which the game relies on.
void ReadSound(std::string_view bytes) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "sound";
    folder.Write("sound", bytes);
    const Ref<Engine::AudioClip> clip = Engine::CreateAsset<Engine::AudioClip>();
    try {
        clip->SetSource([file] { return Engine::OpenSoundFile(file); });
    } catch (const std::runtime_error&) {
        // Neither sound nor one that can be read, which libsndfile says.
    } catch (const std::invalid_argument&) {
        // No length or channels that can be played.
    }
    if (clip->Format().frameCount > 0) {
        Expect(Engine::OpenSoundFile(file)->Format() == clip->Format(),
               "A sound opened again has another format");
        Engine::OggFile::FindDamage(file);
        std::vector<float> samples(4096 * clip->Format().channels);
        const std::int64_t frames = clip->Format().frameCount;
        for (const std::int64_t frame :
             {std::int64_t{0}, frames / 2, std::max<std::int64_t>(0, frames - 4096)})
            clip->ReadSamples(samples, frame);
        Expect(std::ranges::none_of(samples, [](float sample) { return std::isnan(sample); }),
               "A sound gives samples that are no numbers");
    }
    Engine::Destroy(clip);
}

constexpr FuzzTarget targets[] = {
    {"save", ReadSave},           {"legacy-save", ReadLegacySave},
    {"json", ReadJson},           {"chart", ReadChart},
    {"level", ReadLevel},         {"midi", ReadMidi},
    {"srt", ReadSubtitles},       {"tokenised-text", ReadTokenisedText},
    {"replay", ReadReplay},       {"keyboard-map", ReadKeyboardMap},
    {"content", ReadContentFile}, {"preferences", ReadPreferences},
    {"sound", ReadSound},
};

} // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(targets, name, &FuzzTarget::name);
    return found != std::end(targets) ? &*found : nullptr;
}

} // namespace Testing
