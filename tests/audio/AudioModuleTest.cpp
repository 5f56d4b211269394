/*
 * Loads the audio module and checks which items it holds, whether they play, and which one a
 * pickup sounds. Items are played by the hash of their name, so the names must not collide.
 * `AssignAndLoadPickupSfx` fills `pickupSfxCollection` for a level, and `GetSfxAudioItemNameHash`
 * then answers from it for an entity type.
 */
#include "audio/AudioRoot.h"
#include "audio/AudioShortcut.h"
#include "audio/song/MusicDefinition.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "support/AudioTest.h"

#include <set>

namespace Vornhalt {
namespace {

using AudioModuleTest = Testing::AudioTest;

TEST_F(AudioModuleTest, IsSilentUntilItHasLoadedItsSoundsAndFilledItsPool) {
    EXPECT_FALSE(Provider().Play(AudioShortcut::SFX_COWBELL));
    const auto module = LoadModule<AudioModule>();
    EXPECT_FALSE(Provider().IsInstancePlaying(AudioShortcut::SFX_COWBELL));
    EXPECT_EQ(module->GetSceneRoot<AudioRoot>()->Transform().Children().size(), 40u);
    EXPECT_TRUE(module->database.GetFirstAttribute<AudioItem>("Cowbell")->IsLoaded());
    EXPECT_FALSE(module->database.GetFirstAttribute<AudioItem>("First Light")->IsLoaded());

    // The metronome asks for a single instance once a second.
    EXPECT_TRUE(Provider().Play(AudioShortcut::SFX_COWBELL));
    RunFor(0.9);
    // The sound must end within 0.9 of the second between two beats, or the next single instance
    // would meet one still playing.
    EXPECT_FALSE(Provider().IsInstancePlaying(AudioShortcut::SFX_COWBELL));
}

TEST_F(AudioModuleTest, ListsTheItemsOfAnySongFolderAndAllAreValidUnderNamesOfTheirOwn) {
    WriteContent("songs/added/items.xml", R"(<Assets><AudioItem name="Added" template="audio/Kinds#Song">
        <Clips><Clip AudioClip="audio/sounds/Tick"/></Clips></AudioItem></Assets>)");
    // A song folder without an items.xml must not spoil the listing of the others.
    WriteContent("songs/unfinished/notes.txt", "");
    const auto module = LoadModule<AudioModule>();

    std::set<int> hashes;
    for (const Ref<AudioItem>& item : module->database.GetAll<AudioItem>()) {
        item->Validate(nullptr);
        EXPECT_TRUE(item->ValidationErrors().empty()) << item->Name();
        // `insert` gives false for a hash already taken, which is how two clashing names show up.
        EXPECT_TRUE(hashes.insert(item->NameHash()).second) << item->Name();
    }
    EXPECT_TRUE(hashes.contains(Engine::NameHash("Added")));
}

TEST_F(AudioModuleTest, ChartsChoosePickupSoundsBeforeSongsAndSongsBeforeTheDefaults) {
    const auto module = LoadModule<AudioModule>();
    const auto level = Engine::CreateAsset<Tovrask::LevelDefinition>();
    level->CreateEmpty();
    level->MusicDefinition = Engine::CreateAsset<MusicDefinition>();
    const PickupSfxCollection& sounds = module->pickupSfxCollection;
    Finish(module->AssignAndLoadPickupSfx(level, module->DefaultPickupSfx));

    // The star set changes the sound of `PickupAir` but not of a strum or a turn, and
    // `FieldFarRight` shares the turn's sound. A jump has none.
    const struct {
        EntityType type;
        bool completesStarSet;
        int played;
    } cases[] = {
        {EntityType::PickupUp, false, AudioShortcut::SFX_PICKUP_GOOD},
        {EntityType::PickupAir, true, AudioShortcut::SFX_PICKUP_LAST_STAR},
        {EntityType::PickupStrumHold, true, AudioShortcut::SFX_STRUM},
        {EntityType::PickupTurnLeft, true, Engine::NameHash("PickupTurn")},
        {EntityType::FieldFarRight, false, Engine::NameHash("PickupTurn")},
        {EntityType::PickupJump, false, Engine::noNameHash},
    };
    for (const auto& [type, completesStarSet, played] : cases)
        EXPECT_EQ(sounds.GetSfxAudioItemNameHash(type, completesStarSet), played) << static_cast<int>(type);
    Provider().Play(AudioShortcut::SFX_BOOST_READY);
    // The same pickup gave the last star's sound above; after BoostReady has been played it gives
    // the ordinary one.
    EXPECT_EQ(sounds.GetSfxAudioItemNameHash(EntityType::PickupAir, true), AudioShortcut::SFX_PICKUP_GOOD);

    // Held here because the next assignment replaces `sounds.Pickup`, and the test must still see
    // the old item unloaded.
    const Ref<AudioItem> firstPickup = sounds.Pickup;
    level->MusicDefinition->PickupSfxDefinition = {.Pickup = Sfx::Cork, .Turn = Sfx::LastStar};
    level->Modes->PickupSfxDefinition = {.Pickup = Sfx::BassSynth, .Strum = Sfx::StrumOberlune};
    Finish(module->AssignAndLoadPickupSfx(level, module->DefaultPickupSfx));
    // The charts' `BassSynth`, which finds the item named Strum, beats the song's `Cork`. `Turn`
    // is set by the song alone, so that choice stands.
    EXPECT_EQ(sounds.Pickup->Name(), "Strum");
    EXPECT_EQ(sounds.Turn->Name(), "PickupLastStar");
    EXPECT_EQ(sounds.Strum->Name(), "Strum") << "No item has that tag";
    EXPECT_TRUE(sounds.Pickup->IsLoaded());
    EXPECT_FALSE(firstPickup->IsLoaded());
}

} // namespace
} // namespace Vornhalt
