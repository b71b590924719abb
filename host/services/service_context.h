#pragma once
// What the outside services use of the engine that owns them: its log, its
// clock and its event sink. The sink is installed on the engine after the
// services are made (and may stay empty), so the context refers to the
// engine's slot rather than copying its value.
namespace host {

class Clock;
class Log;
class EventSink;

struct ServiceContext {
  Log& log;
  const Clock& clock;
  EventSink* const& events;
};

}  // namespace host
