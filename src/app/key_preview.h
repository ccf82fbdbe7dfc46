#pragma once

// Gives every screen the first look at the keys typed into its controls (its Form_KeyDown and,
// after the control, its Form_KeyPress), as the screens expect. Installed once on the application
// by the first screen.
void installKeyPreview();
