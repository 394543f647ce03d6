#pragma once

class Driver;

// What every trial asks of the game. Each throws, saying what is wrong.
namespace Checks {

// No error has been logged and no "BUG" has been sent.
void RequireNoFaults(Driver& driver);
void RequireNoDebts();

}  // namespace Checks
