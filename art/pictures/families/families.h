// Each function puts one family of pictures on the list; docs/assets.md describes them.
#pragma once

#include "gallery.h"

void addAvatars(Gallery& gallery);
void addBackgrounds(Gallery& gallery);
void addCommunity(Gallery& gallery);
void addCups(Gallery& gallery);
void addDecks(Gallery& gallery);
void addHome(Gallery& gallery);
void addIcons(Gallery& gallery);
void addLevels(Gallery& gallery);
void addOriginStory(Gallery& gallery);
void addShop(Gallery& gallery);
void addTables(Gallery& gallery);
