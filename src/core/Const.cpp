/*
 * Looks the ad service's identifiers up in the settings on each call; nothing is cached here.
 */
#include "core/Const.h"

#include "platform/Settings.h"

std::string Const::AppId() { return gc::Settings::GetString("ads.appId"); }
std::string Const::AppKey() { return gc::Settings::GetString("ads.appKey"); }
std::string Const::RewardedVideoID() { return gc::Settings::GetString("ads.rewardedVideoId"); }
