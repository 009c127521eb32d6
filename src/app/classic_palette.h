// The light window face that the program's fixed colours are drawn for.
#pragma once

/// Gives the whole application the classic light palette, whatever the desktop theme: the black
/// clock, the coloured captions and the coloured runs of the description keep the light
/// background they were chosen for, and the window face, the partition, the histogram's field and
/// the information windows' faces are one colour (the palette's window and button colours agree).
/// Call it before the first window is built: a window takes its palette when it is created.
void useClassicPalette();
