#pragma once

class Object;

// What the specials and the white holes show while they wait. Each function builds one pool template.
namespace IdleLooks {

void ReadyShock(Object& look);
void ReadyBomb(Object& look);
void ReadyRainbow(Object& look);
void SunIdle(Object& look);
void Whitehole(Object& look);
void Whitehole2(Object& look);

}  // namespace IdleLooks
