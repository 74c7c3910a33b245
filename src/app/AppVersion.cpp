// The app library's first object; the club client's classes join it folder by folder.
namespace app {
extern const char* const kAppName = "sorvani";
}
