#pragma once
// Host classes enter the class dictionary when the system registry is first used: each layer
// declares a static registrar whose function calls the rxInit() of its classes.
namespace host::rx {
struct HostClassRegistrar {
  explicit HostClassRegistrar(void (*init)());
};
}  // namespace host::rx
