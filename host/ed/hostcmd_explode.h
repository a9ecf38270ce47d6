#pragma once
// EXPLODE and LIST, each asking for a selection and handing every entity of it to its own
// protocol: explode (the pieces take the entity's place in its block, and keep its layer,
// colour and linetype where they set none) and list (printed on the command line).
namespace host::ed {
void registerExplodeCommands();
}
