#pragma once

// Gives every screen the first look at the keys typed into its controls (its Form_KeyDown before
// the control, its Form_KeyPress after the control's KeyDown and before the control takes the
// character), as the screens expect; keys the main window receives go to the screen in front.
// Installed once on the application by the first screen.
void installKeyPreview();
