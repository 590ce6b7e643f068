/*
 * Compresses a stereo mix into the bytes of an Ogg Vorbis file, held in memory. Encoder sets up
 * the libvorbis and libogg state; Encode then writes the headers, submits the samples block by
 * block and closes the stream. Packets go into the Ogg stream, and the pages it gives out are
 * added to one string. An Encoder serves for one mix, as that string is moved out at the end.
 */
#include "OggEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <vorbis/vorbisenc.h>

namespace sound {

namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kBlockSamples = 1024;
// Usually random, which would change every file each time it is made.
constexpr int kStreamSerial = 1;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 2, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        // m_state keeps a pointer to m_info, and m_block one to m_state. Hence this order, the
        // reverse one in the destructor and the ban on copying.
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, kStreamSerial);
    }

    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_info_clear(&m_info);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string Encode(const Mix& mix) && {
        WriteHeaders();
        const auto& [left, right] = mix.Channels();
        for (std::size_t start = 0; start < left.size(); start += kBlockSamples) {
            // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
            const auto count = static_cast<int>(std::min(kBlockSamples, left.size() - start));
            float** buffer = vorbis_analysis_buffer(&m_state, count);
            std::copy_n(&left[start], count, buffer[0]);
            std::copy_n(&right[start], count, buffer[1]);
            Submit(count);
        }
        Submit(0);  // Ends the stream.
        return std::move(m_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // The sound itself must begin on a new page.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) Append(page);
    }

    void Submit(int samples) {
        vorbis_analysis_wrote(&m_state, samples);
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
            // The last packet is marked as the end of the stream, which makes pageout give out
            // even a page that is not full.
            for (ogg_page page; ogg_stream_pageout(&m_stream, &page) != 0;) Append(page);
        }
    }

    void Append(const ogg_page& page) {
        // The page points into memory that the stream reuses, so its bytes are copied before the
        // next call.
        m_bytes.append(page.header, page.header + page.header_len);
        m_bytes.append(page.body, page.body + page.body_len);
    }

    vorbis_info m_info;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

}  // namespace

std::string EncodeOgg(const Mix& mix) {
    return Encoder().Encode(mix);
}

}  // namespace sound
