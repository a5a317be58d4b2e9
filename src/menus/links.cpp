#include "menus/links.h"

const char* link_rate() { return TT_LINK_RATE; }
const char* link_translate() { return TT_LINK_TRANSLATE; }
