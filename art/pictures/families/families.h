// Each function puts one family of pictures on the list; docs/assets.md describes them.
#pragma once

#include "gallery.h"

void addAvatars(Gallery& gallery);
void addBackgrounds(Gallery& gallery);
void addDecks(Gallery& gallery);
void addIcons(Gallery& gallery);
void addTables(Gallery& gallery);
