// The light window face that the program's fixed colours are drawn for.
#pragma once

class QStyle;

/// Gives the whole application the classic light palette, whatever the desktop theme: the black
/// clock, the coloured captions and the coloured runs of the description keep the light
/// background they were chosen for, and the window face, the partition, the histogram's field and
/// the information windows' faces are one colour (the palette's window and button colours agree).
/// A style that paints the controls in colours of its own instead of the palette's (as Adwaita
/// and Adwaita-Dark do) is replaced by Fusion, which paints them in the palette's. Highlighted
/// text, such as the menu command under the keyboard, is white on a blue that gives it 6.5:1.
/// Call it before the first window is built: a window takes its palette when it is created.
void useClassicPalette();

/// Whether `style` paints a push button's face in colours of its own, whatever the palette says.
bool paintsOwnColours(QStyle* style);
