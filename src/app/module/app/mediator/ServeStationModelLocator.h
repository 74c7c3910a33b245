#pragma once

namespace app {

// Which places the dealer and station finder looks for: the application tab's dealer
// button sets it, its station button clears it, and every finder page reads it when shown.
// Reached through getInstance(); constructing a second one throws "Singleton class".
class ServeStationModelLocator {
 public:
  static ServeStationModelLocator& getInstance();

  ServeStationModelLocator();
  ~ServeStationModelLocator();
  ServeStationModelLocator(const ServeStationModelLocator&) = delete;
  ServeStationModelLocator& operator=(const ServeStationModelLocator&) = delete;

  // True: dealers; false: service stations.
  bool isDealer = false;
};

}  // namespace app
