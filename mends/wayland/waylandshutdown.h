#pragma once

// The end of a Wayland client's connection, where Qt's reading threads stop.
//
// Qt 6.4, Qt 6.8: Qt reads the compositor's events in two threads of its own, one for the main
// queue, which reads when the main thread has prepared the read (wl_display_prepare_read) at the
// end of each pass of the event loop, and one for the frame callbacks. At the end, the display's
// destructor stops both. Where the main queue's thread has not yet taken up the main thread's
// last prepared read when it is stopped, as on a loaded machine, it ends without reading or
// cancelling it, and libwayland has the frame thread's next read wait for it: the frame thread
// never ends, nor does the program, after its windows have gone.
// Mend: before Qt tears its display down, one round trip to the compositor over Qt's connection,
// on an event queue of its own. Its answer is read only once every prepared read has been taken
// up, so none is left when Qt stops its threads; the main thread prepares none after it. On Qt 6.4
// Qt's display is reached through its QPA header, from Qt 6.5 on through its native interface.
// Without it: tst_wayland (and any Wayland suite) now and then prints its totals and never
// ends; the session then ends it and fails it.
// Qt 6.11 (Debian unstable): not measured; a 6.9-era qtwayland read for it ends its reading
// thread on quitting as Qt 6.4 does.

// Call once the event loop has ended for good, before the application object is destroyed. Does
// nothing on other platforms.
void takeUpWaylandReads();
