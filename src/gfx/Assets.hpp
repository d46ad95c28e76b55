// Every file the game reads from its data folder (opened relative to the executable's folder).
#pragma once

#define ASSET_FONT "data/kelvora.ttf"
#define ASSET_SPLASH "data/splash.png"
#define ASSET_FIGURES "data/figures.png"

#define ASSET_BOAT "data/boat.png"
#define ASSET_BOAT_NET "data/boat_net.png"

#define ASSET_FISH_HERRING "data/fish_herring.png"
#define ASSET_FISH_MACKEREL "data/fish_mackerel.png"
#define ASSET_FISH_COD "data/fish_cod.png"
#define ASSET_FISH_POLLACK "data/fish_pollack.png"
#define ASSET_FISH_WRASSE "data/fish_wrasse.png"
#define ASSET_FISH_PLAICE "data/fish_plaice.png"
#define ASSET_FISH_GURNARD "data/fish_gurnard.png"
#define ASSET_FISH_TOOTHFISH "data/fish_toothfish.png"
#define ASSET_FISH_ICEFISH "data/fish_icefish.png"
#define ASSET_FISH_ROCKCOD "data/fish_rockcod.png"

#define ASSET_SEA_BLUE "data/sea_blue.png"
#define ASSET_SEA_DOGFISH "data/sea_dogfish.png"
#define ASSET_SEA_HAMMER "data/sea_hammer.png"
#define ASSET_SEA_RAY "data/sea_ray.png"

#define ASSET_BIRD_GULL "data/bird_gull.png"
#define ASSET_BIRD_GANNET "data/bird_gannet.png"
#define ASSET_FISH_SPRAT "data/fish_sprat.png"

#define ASSET_DEEP_ANGLER "data/deep_angler.png"
#define ASSET_DEEP_VIPER "data/deep_viper.png"
#define ASSET_DEEP_GULPER "data/deep_gulper.png"
#define ASSET_DEEP_DRAGON "data/deep_dragon.png"
#define ASSET_DEEP_LANTERN "data/deep_lantern.png"

#define ASSET_ENGINE_IDLE "data/engine_idle.wav"
#define ASSET_ENGINE_MID "data/engine_mid.wav"
#define ASSET_ENGINE_FULL "data/engine_full.wav"
#define ASSET_WATER_WASH "data/water_wash.wav"
#define ASSET_REEL_GIVE "data/reel_give.wav"
#define ASSET_REEL_WIND "data/reel_wind.wav"
#define ASSET_BOAT_TURN "data/boat_turn.wav"
#define ASSET_SPLASH_SOUND "data/splash.wav"

#define ASSET_STEP_WOOD_1 "data/step_wood_1.wav"
#define ASSET_STEP_WOOD_2 "data/step_wood_2.wav"
#define ASSET_STEP_SAND_1 "data/step_sand_1.wav"
#define ASSET_STEP_SAND_2 "data/step_sand_2.wav"
#define ASSET_STEP_GROUND_1 "data/step_ground_1.wav"
#define ASSET_STEP_GROUND_2 "data/step_ground_2.wav"
#define ASSET_STEP_STONE_1 "data/step_stone_1.wav"
#define ASSET_STEP_STONE_2 "data/step_stone_2.wav"

#define ASSET_GULL_CALL_1 "data/gull_call_1.wav"
#define ASSET_GULL_CALL_2 "data/gull_call_2.wav"
#define ASSET_GULL_CALL_3 "data/gull_call_3.wav"
#define ASSET_GANNET_CALL "data/gannet_call.wav"
#define ASSET_GANNET_DIVE "data/gannet_dive.wav"
