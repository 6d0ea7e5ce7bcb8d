#pragma once
// What an advert load asks the network for. The game only ever sends the default request: no
// targeting, no extras.
namespace roomie {

struct AdRequest {};

}  // namespace roomie
