#pragma once

// Registers the icons and help texts of the windows (a static library's
// resources are not registered by themselves). Safe to call more than once.
void iniciarRecursosJanelas();
