#include "TextureCatalog.h"

#include "DancePainter.h"
#include "EyePainter.h"
#include "FloorPainter.h"
#include "IconPainter.h"
#include "RoomPainter.h"
#include "StickBackdropPainter.h"
#include "StickPainter.h"
#include "UiPainter.h"
#include "WallPainter.h"

namespace roomie {

std::vector<TextureCatalog::Job> TextureCatalog::jobs() {
    const EyePainter eyes;
    const FloorPainter floor;
    const WallPainter wall;
    const RoomPainter room;
    const DancePainter dance;
    const UiPainter ui;
    const IconPainter icon;
    const StickPainter stick;
    const StickBackdropPainter backdrop;
    return {
        {"eyes.png", [=] { return eyes.atlas(); }},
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
