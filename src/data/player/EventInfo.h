// One scheduled event of the account's event list: its date window (date stamps in event
// time, UTC+9), daily hours, weekday and two parameters. Active by the server-clock rule.
#pragma once

#include <string>

#include "data/player/GameEventType.h"

class EventInfo {
 public:
  int nId = 0;
  int nSDate = 0;  // first hour, yyyyMMddHH
  int nEDate = 0;  // end hour (already outside), yyyyMMddHH
  int nSTime = 0;  // hour of the day the window opens
  int nETime = 0;  // hour of the day it closes; 0 = no daily close
  int nDays = 0;   // weekday, Sunday 0 .. Saturday 6; 7 = every day
  GameEventType nEventType = GameEventType::PACK_ON;
  std::string strValue1;
  std::string strValue2;
};
