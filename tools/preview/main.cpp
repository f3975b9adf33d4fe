/*
 * Renders the requested files offscreen and saves the pictures as one sheet. The sheet is laid out
 * first, because its cell size sets the size that the runtime draws at. Each studio then moves
 * through the requested moments and is photographed from each yaw, and the order of these loops is
 * the order of the cells.
 */
#include "engine/core/screen.hpp"
#include "engine/render/quality.hpp"
#include "game/app/game_components.hpp"
#include "preview/studio.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Preview {
namespace {

/// Pictures of one size, in rows from the top left.
class Sheet {
public:
    Sheet(const Request& request, int cells) {
        constexpr glm::ivec2 kRoomyCell{480, 400};
        constexpr int kMostInOneRow = 4;
        // Without a requested column count, 4 cells make one row, and 5 make 3 columns and 2 rows.
        _grid.x =
            request.Columns.value_or(cells <= kMostInOneRow ? cells : static_cast<int>(std::ceil(std::sqrt(cells))));
        _grid.y = (cells + _grid.x - 1) / _grid.x;
        // A requested size is that of the whole sheet. The division drops remainders, so 1000
        // pixels over 3 columns give cells of 333 and a sheet of 999. The lower bound of 1 keeps a
        // cell from vanishing.
        _cell =
            glm::max(request.Size.value_or(cells == 1 ? Engine::Screen::kFirstSize : kRoomyCell * _grid) / _grid, 1);
        Picture.Size = _cell * _grid;
        Picture.Pixels.resize(static_cast<size_t>(Picture.Size.x) * Picture.Size.y);
    }

    Engine::Screenshot Picture;

    const glm::ivec2& CellSize() const { return _cell; }

    void Add(const Engine::Screenshot& cell) {
        // Row 0 of the pixels is the bottom one, so the grid row is flipped: in a grid of 3 by 2,
        // cell 0 goes to column 0 of the upper row and cell 4 to column 1 of the lower.
        const glm::ivec2 corner = glm::ivec2{_filled % _grid.x, _grid.y - 1 - _filled / _grid.x} * _cell;
        for (int row = 0; row < _cell.y; ++row) {
            std::copy_n(&cell.Pixels[row * _cell.x], _cell.x,
                        &Picture.Pixels[(corner.y + row) * Picture.Size.x + corner.x]);
        }
        ++_filled;
    }

private:
    glm::ivec2 _grid;
    glm::ivec2 _cell;
    int _filled = 0;
};

void Run(const Request& request) {
    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Engine::Runtime runtime{{.ContentFolder = buildFolder / "content",
                             .DataFolder = buildFolder / "preview-data",
                             .Display = Engine::DisplayMode::Offscreen}};
    Client::RegisterGameComponents();
    // Files shown together share one studio and its cells. Apart, 2 files at 3 yaws and 2 moments
    // fill 12 cells.
    const size_t filesPerCell = request.IsTogether ? request.Files.size() : 1;
    Sheet sheet{request,
                static_cast<int>(request.Files.size() / filesPerCell * request.Yaws.size() * request.Seconds.size())};
    Engine::Quality::SetLevel(request.Quality);
    runtime.Resize(sheet.CellSize());
    runtime.SetDrawing(false);

    for (size_t first = 0; first < request.Files.size(); first += filesPerCell) {
        Studio studio{runtime, request, std::span{request.Files}.subspan(first, filesPerCell)};
        for (const float seconds : request.Seconds) {
            studio.RunUntil(seconds);
            for (const float yaw : request.Yaws) {
                sheet.Add(studio.Photograph(yaw));
            }
        }
        studio.Report(request.Files[first]);
    }
    sheet.Picture.Save(request.Output);
}

} // namespace
} // namespace Preview

int main(int argc, char** argv) {
    std::optional<Preview::Request> request;
    try {
        request = Preview::Request::Parse({argv + 1, argv + argc});
        Preview::Run(*request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The request is still empty only when parsing failed, so the usage text is left out for
        // errors while rendering or saving.
        fmt::print(stderr, "{}\n{}", error.what(), request ? "" : Preview::kUsage);
        return EXIT_FAILURE;
    }
}
