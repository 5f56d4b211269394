#pragma once

namespace Vornhalt::Modules::MusicSyncModules {

/// An asset of the music-sync module that follows the signals after each of their updates.
class ISyncComponent {
public:
    virtual ~ISyncComponent() = default;

    virtual void UpdateValues() = 0;
};

} // namespace Vornhalt::Modules::MusicSyncModules
