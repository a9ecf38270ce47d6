#pragma once
// Registration of the module's custom entity classes, in the order the host must know them.
void registerEntityClasses();
void unregisterEntityClasses();
