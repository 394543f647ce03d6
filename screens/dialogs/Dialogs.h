#pragma once

class Object;

// Adds the dialogs of the level flow, the shop, the menus and the notices under the dialog manager's object.
void AddDialogs(Object& manager);
