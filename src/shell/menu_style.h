#pragma once
// Menu style values set at start-up (step 8): label and slider scales, the
// lock pages' text scale and font, the text and highlight colours.

void Kestro_8_menu();
