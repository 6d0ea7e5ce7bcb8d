/*
 * Ties output file names to the code that paints them, so that one list drives the making of the
 * textures. It builds one painter per family of pictures, then pairs each relative path with a
 * small callable that holds its own copy of the painter it needs. Building the list paints
 * nothing: pixels are made when a caller invokes a job's paint, which hands back a finished
 * Canvas. The jobs share no state, so they can be run in any order, singly or more than once.
 */
#include "TextureCatalog.h"

#include "DancePainter.h"
#include "EyePainter.h"
#include "FloorPainter.h"
#include "IconPainter.h"
#include "MouthPainter.h"
#include "ParticlePainter.h"
#include "RoomPainter.h"
#include "ShopIconPainter.h"
#include "StickBackdropPainter.h"
#include "StickPainter.h"
#include "UiPainter.h"
#include "WallPainter.h"

namespace roomie {

// Returns a fresh list by value on each call, in the order written below. It is a plain vector and
// not a map, so nothing merges or rejects two entries with the same path; keep the paths distinct
// when adding one. A new painting method on a painter yields no texture until it has an entry
// here.
std::vector<TextureCatalog::Job> TextureCatalog::jobs() {
    // The painters are const locals, so the jobs can call const methods only. Declaring them
    // without an initialiser also needs each class to be default-constructible as const: a plain
    // int field with no default value, added to a painter without a constructor of its own, would
    // stop this from compiling.
    const EyePainter eyes;
    const FloorPainter floor;
    const WallPainter wall;
    const RoomPainter room;
    const DancePainter dance;
    const UiPainter ui;
    const IconPainter icon;
    // Supplies the stick game's sprites and its plain gradient, stick/sky_gradient.png. The whole
    // hero and the separate body and leg are three independent jobs, so a change to the figure has
    // to be made in all of them to keep the walk matching the still pose.
    const StickPainter stick;
    const ParticlePainter particles;
    const MouthPainter mouths;
    // File names follow the shop_ prefix but not always the method name: shop_shades.png comes
    // from pinkShades() and shop_table_block.png from blockTable(). Renaming a method therefore
    // leaves the file name as it is. shop_rug.png is the shop's sticker, while rug.png is painted
    // by the room painter.
    const ShopIconPainter shop;
    // Paints the four scenic skies, which share the stick/sky_ prefix with the plain gradient from
    // the other painter.
    const StickBackdropPainter backdrop;
    // Each lambda captures by value, because the painters above are destroyed when this function
    // returns and a reference would dangle by the time paint is called. Despite the [=], a lambda
    // copies only the variable it names, so the rug.png job carries room and nothing else. The
    // braced list copies its entries into the vector, and std::function needs a copyable target,
    // so painters must stay copyable.
    return {
        {"eyes.png", [=] { return eyes.atlas(); }},
        {"particles.png", [=] { return particles.atlas(); }},
        {"mouths.png", [=] { return mouths.atlas(); }},
        {"floor_wood_a.png", [=] { return floor.woodA(); }},
        {"floor_wood_b.png", [=] { return floor.woodB(); }},
        {"floor_tile_mint.png", [=] { return floor.tileMint(); }},
        {"floor_tile_cream.png", [=] { return floor.tileCream(); }},
        {"wall_peach.png", [=] { return wall.peach(); }},
        {"wall_stripes.png", [=] { return wall.stripes(); }},
        {"wall_dots.png", [=] { return wall.dots(); }},
        {"wall_sky.png", [=] { return wall.sky(); }},
        {"rug.png", [=] { return room.rug(); }},
        {"window_view.png", [=] { return room.windowView(); }},
        {"poster.png", [=] { return room.poster(); }},
        {"dance_floor.png", [=] { return dance.floor(); }},
        {"disco_wall.png", [=] { return dance.wall(); }},
        {"ui_panel.png", [=] { return ui.panel(); }},
        {"ui_button.png", [=] { return ui.button(); }},
        {"ui_round.png", [=] { return ui.round(); }},
        {"health_bar.png", [=] { return ui.healthBar(); }},
        {"aim.png", [=] { return ui.aim(); }},
        {"crack.png", [=] { return ui.crack(); }},
        {"icon_coin.png", [=] { return icon.coin(); }},
        {"icon_settings.png", [=] { return icon.settings(); }},
        {"icon_shop.png", [=] { return icon.shop(); }},
        {"icon_clothes.png", [=] { return icon.clothes(); }},
        {"icon_decor.png", [=] { return icon.decor(); }},
        {"icon_music.png", [=] { return icon.music(); }},
        {"icon_pause.png", [=] { return icon.pause(); }},
        {"icon_play.png", [=] { return icon.play(); }},
        {"icon_next.png", [=] { return icon.next(); }},
        {"icon_mic.png", [=] { return icon.mic(); }},
        {"icon_close.png", [=] { return icon.close(); }},
        {"icon_back.png", [=] { return icon.back(); }},
        {"icon_games.png", [=] { return icon.games(); }},
        {"icon_ad.png", [=] { return icon.ad(); }},
        {"icon_star.png", [=] { return icon.star(); }},
        {"icon_gift.png", [=] { return icon.gift(); }},
        {"icon_dance.png", [=] { return icon.dance(); }},
        {"icon_boxing.png", [=] { return icon.boxing(); }},
        {"icon_ragdoll.png", [=] { return icon.ragdoll(); }},
        {"icon_home.png", [=] { return icon.home(); }},
        {"icon_plus.png", [=] { return icon.plus(); }},
        {"icon_minus.png", [=] { return icon.minus(); }},
        {"icon_reset.png", [=] { return icon.reset(); }},
        {"icon_lock.png", [=] { return icon.lock(); }},
        {"icon_check.png", [=] { return icon.check(); }},
        {"icon_hand.png", [=] { return icon.hand(); }},
        {"shop_outfit.png", [=] { return shop.outfit(); }},
        {"shop_bunny.png", [=] { return shop.bunny(); }},
        {"shop_cat.png", [=] { return shop.cat(); }},
        {"shop_hat.png", [=] { return shop.hat(); }},
        {"shop_cap.png", [=] { return shop.cap(); }},
        {"shop_partyhat.png", [=] { return shop.partyHat(); }},
        {"shop_crown.png", [=] { return shop.crown(); }},
        {"shop_glasses.png", [=] { return shop.glasses(); }},
        {"shop_glasses_round.png", [=] { return shop.roundGlasses(); }},
        {"shop_sunglasses.png", [=] { return shop.sunglasses(); }},
        {"shop_shades.png", [=] { return shop.pinkShades(); }},
        {"shop_bowtie.png", [=] { return shop.bowTie(); }},
        {"shop_shirt.png", [=] { return shop.shirt(); }},
        {"shop_sweater.png", [=] { return shop.sweater(); }},
        {"shop_tuxedo.png", [=] { return shop.tuxedo(); }},
        {"shop_shorts.png", [=] { return shop.shorts(); }},
        {"shop_trousers.png", [=] { return shop.trousers(); }},
        {"shop_tutu.png", [=] { return shop.tutu(); }},
        {"shop_shoe.png", [=] { return shop.shoe(); }},
        {"shop_boot.png", [=] { return shop.boot(); }},
        {"shop_wallpaper.png", [=] { return shop.wallpaper(); }},
        {"shop_wall_plain.png", [=] { return shop.plainWall(); }},
        {"shop_wall_stripes.png", [=] { return shop.stripedWall(); }},
        {"shop_wall_stars.png", [=] { return shop.starryWall(); }},
        {"shop_rug.png", [=] { return shop.rug(); }},
        {"shop_tiles.png", [=] { return shop.tiles(); }},
        {"shop_boards.png", [=] { return shop.boards(); }},
        {"shop_table.png", [=] { return shop.table(); }},
        {"shop_table_block.png", [=] { return shop.blockTable(); }},
        {"shop_plant.png", [=] { return shop.plant(); }},
        {"shop_scarf.png", [=] { return shop.scarf(); }},
        {"shop_necklace.png", [=] { return shop.necklace(); }},
        {"shop_clock.png", [=] { return shop.clock(); }},
        {"shop_garland.png", [=] { return shop.garland(); }},
        {"shop_fishbowl.png", [=] { return shop.fishBowl(); }},
        {"shop_lights.png", [=] { return shop.lights(); }},
        {"shop_balloons.png", [=] { return shop.balloons(); }},
        {"shop_rocket.png", [=] { return shop.rocket(); }},
        {"stick/sky_gradient.png", [=] { return stick.sky(); }},
        {"stick/stand.png", [=] { return stick.stand(); }},
        {"stick/hero.png", [=] { return stick.hero(); }},
        {"stick/hero_body.png", [=] { return stick.heroBody(); }},
        {"stick/hero_leg.png", [=] { return stick.heroLeg(); }},
        {"stick/sky_sunset.png", [=] { return backdrop.sunset(); }},
        {"stick/sky_night.png", [=] { return backdrop.night(); }},
        {"stick/sky_day.png", [=] { return backdrop.day(); }},
        {"stick/sky_dawn.png", [=] { return backdrop.dawn(); }},
        {"stick/stick.png", [=] { return stick.stick(); }},
        {"stick/coin.png", [=] { return stick.coin(); }},
        {"stick/perfect.png", [=] { return stick.perfect(); }},
    };
}

} // namespace roomie
